// The gallery's sections as the shell draws them, taken with "vanu --screenshot" and compared
// with the references in tests/golden/gallery/ within a tolerance. After a deliberate change of
// the look, rewrite the references with:
//   VANU_UPDATE_GOLDENS=1 ./test -R GallerySnapshots
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <QDir>

#include "golden/gallery_server.h"

namespace {

const QString kReferences = QStringLiteral(VANU_SOURCE_DIR "/tests/golden/gallery");

// A channel that differs by more than this counts the pixel as different (font hinting and
// anti-aliasing wobble by a few steps).
constexpr int kChannelTolerance = 24;
// At most this share of the pixels may differ.
constexpr double kPixelTolerance = 0.004;

struct Difference {
    double share = 1;
    QImage marked;
};

Difference compare(const QImage& actual, const QImage& reference) {
    if (actual.size() != reference.size()) {
        return {};
    }
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage b = reference.convertToFormat(QImage::Format_ARGB32);
    QImage marked = a;
    qint64 different = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = lineA[x];
            const QRgb q = lineB[x];
            if (std::abs(qRed(p) - qRed(q)) > kChannelTolerance ||
                std::abs(qGreen(p) - qGreen(q)) > kChannelTolerance ||
                std::abs(qBlue(p) - qBlue(q)) > kChannelTolerance) {
                ++different;
                marked.setPixel(x, y, qRgb(255, 0, 255));
            }
        }
    }
    return {double(different) / (double(a.width()) * a.height()), marked};
}

class GallerySnapshots : public ::testing::TestWithParam<Snapshot> {};

TEST_P(GallerySnapshots, MatchTheReference) {
    const QString name = QString::fromUtf8(GetParam().name);
    GalleryServer server(GetParam());
    const QImage actual = gallerySnapshot(server, name);
    ASSERT_FALSE(actual.isNull());

    const QString referencePath = kReferences + QLatin1Char('/') + name + QStringLiteral(".png");
    if (qEnvironmentVariableIsSet("VANU_UPDATE_GOLDENS")) {
        QDir().mkpath(kReferences);
        ASSERT_TRUE(actual.save(referencePath));
        GTEST_SKIP() << "reference written: " << referencePath.toStdString();
    }
    const QImage reference(referencePath);
    ASSERT_FALSE(reference.isNull())
        << "no reference " << referencePath.toStdString()
        << "; write it with VANU_UPDATE_GOLDENS=1 ./test -R GallerySnapshots";
    const Difference difference = compare(actual, reference);
    if (difference.share > kPixelTolerance) {
        const QString outDir = QStringLiteral(VANU_BUILD_DIR "/test-screenshots/golden");
        QDir().mkpath(outDir);
        actual.save(outDir + QLatin1Char('/') + name + QStringLiteral("-actual.png"));
        if (!difference.marked.isNull()) {
            difference.marked.save(outDir + QLatin1Char('/') + name + QStringLiteral("-diff.png"));
        }
        FAIL() << name.toStdString() << ": " << difference.share * 100
               << "% of the pixels differ; see " << outDir.toStdString();
    }
}

// The sections whose look stands still (the progress and scale sections change all the time),
// the buttons in a green page theme and in the dark theme, where the labels must take the
// buttons' own colors, not the theme's text color, and the toggles, the settings rows and the
// charts, the tables and the gestures in the dark theme, the navigation bars and rails in both,
// the overlays section with one of its surfaces open, and the markdown section's highlighted
// code in both.
const Snapshot kSnapshots[] = {
    {"home", "/"},
    {"layout", "/layout"},
    {"lists", "/lists"},
    {"scrolling", "/scrolling"},
    {"text", "/text"},
    {"display", "/display"},
    {"buttons", "/buttons"},
    {"inputs", "/inputs"},
    {"services", "/services"},
    {"canvas", "/canvas"},
    {"buttons_green", "/buttons", "green"},
    {"buttons_dark", "/buttons", "indigo", "dark"},
    {"toggles", "/toggles"},
    {"toggles_dark", "/toggles", "indigo", "dark"},
    {"sliders", "/sliders"},
    {"sliders_dark", "/sliders", "indigo", "dark"},
    {"pickers", "/pickers"},
    {"pickers_dark", "/pickers", "indigo", "dark"},
    {"charts", "/charts"},
    {"charts_dark", "/charts", "indigo", "dark"},
    {"settings", "/settings"},
    {"settings_dark", "/settings", "indigo", "dark"},
    {"tables", "/tables"},
    {"tables_dark", "/tables", "indigo", "dark"},
    {"overlays_alert", "/overlays/alert"},
    {"overlays_alert_dark", "/overlays/alert", "indigo", "dark"},
    {"overlays_sheet", "/overlays/sheet"},
    {"overlays_sheet_dark", "/overlays/sheet", "indigo", "dark"},
    {"overlays_ios", "/overlays/ios"},
    {"overlays_ios_dark", "/overlays/ios", "indigo", "dark"},
    {"overlays_snackbar", "/overlays/snackbar"},
    {"overlays_banner_dark", "/overlays/banner", "indigo", "dark"},
    {"gestures", "/gestures"},
    {"gestures_dark", "/gestures", "indigo", "dark"},
    {"date_picker", "/pickerdialogs"},
    {"date_picker_dark", "/pickerdialogs", "indigo", "dark"},
    {"navigation", "/navigation"},
    {"navigation_dark", "/navigation", "indigo", "dark"},
    {"markdown", "/markdown"},
    {"markdown_dark", "/markdown", "indigo", "dark"},
};

INSTANTIATE_TEST_SUITE_P(Sections, GallerySnapshots, ::testing::ValuesIn(kSnapshots),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
