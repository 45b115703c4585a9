// The gallery's sections as the shell draws them, taken with "vanu --screenshot" and compared
// with the references in tests/golden/gallery/ within a tolerance. After a deliberate change of
// the look, rewrite the references with:
//   VANU_UPDATE_GOLDENS=1 ./test -R GallerySnapshots
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include "support/kit_driver.h"
#include "support/shell_process.h"

namespace {

const QString kGallery = QStringLiteral(VANU_SOURCE_DIR "/examples/gallery");
const QString kReferences = QStringLiteral(VANU_SOURCE_DIR "/tests/golden/gallery");
const QString kShell = QStringLiteral(VANU_BUILD_DIR "/vanu");
const QSize kSize(1100, 800);

// A channel that differs by more than this counts the pixel as different (font hinting and
// anti-aliasing wobble by a few steps).
constexpr int kChannelTolerance = 24;
// At most this share of the pixels may differ.
constexpr double kPixelTolerance = 0.004;

// One picture: a section of the gallery in a theme.
struct Snapshot {
    const char* name;
    const char* route;
    const char* seed = "indigo";
    const char* themeMode = "light";
};

// The gallery served on a free port, opened at the snapshot's route in its theme.
class GalleryServer {
public:
    explicit GalleryServer(const Snapshot& snapshot) {
        address_ = unusedLocalTcpAddress();
        const QString port = address_.section(QLatin1Char(':'), -1);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VANU_SERVER_PORT"), port);
        environment.insert(QStringLiteral("GALLERY_ROUTE"), QString::fromUtf8(snapshot.route));
        environment.insert(QStringLiteral("GALLERY_SEED"), QString::fromUtf8(snapshot.seed));
        environment.insert(QStringLiteral("GALLERY_THEME_MODE"),
                           QString::fromUtf8(snapshot.themeMode));
        environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(VANU_SYSTEM_PYTHON), {kGallery + QStringLiteral("/main.py")});
        for (int attempt = 0; attempt < 200; ++attempt) {
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), port.toUShort());
            if (probe.waitForConnected(100)) {
                return;
            }
            QThread::msleep(50);
        }
        ADD_FAILURE() << "the gallery did not listen on " << address_.toStdString();
    }
    ~GalleryServer() {
        process_.kill();
        process_.waitForFinished();
    }
    const QString& address() const { return address_; }

private:
    QString address_;
    QProcess process_;
};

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
    QTemporaryDir work;
    const QString output = work.filePath(name + QStringLiteral(".png"));
    const ShellRun run = runShell(
        kShell,
        {QStringLiteral("--screenshot"), output, QStringLiteral("--size"),
         QStringLiteral("%1x%2").arg(kSize.width()).arg(kSize.height()), server.address(),
         work.filePath(QStringLiteral("pid")), kGallery + QStringLiteral("/assets")},
        QProcessEnvironment::systemEnvironment(), 60000);
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QImage actual(output);
    ASSERT_FALSE(actual.isNull());

    const QString referencePath = kReferences + QLatin1Char('/') + name + QStringLiteral(".png");
    if (qEnvironmentVariableIsSet("VANU_UPDATE_GOLDENS")) {
        QDir().mkpath(kReferences);
        ASSERT_TRUE(actual.save(referencePath));
        GTEST_SKIP() << "reference written: " << referencePath.toStdString();
    }
    const QImage reference(referencePath);
    ASSERT_FALSE(reference.isNull()) << "no reference " << referencePath.toStdString()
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
// buttons' own colors, not the theme's text color, and the toggles in the dark theme.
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
    {"buttons_green", "/buttons", "green"},
    {"buttons_dark", "/buttons", "indigo", "dark"},
    {"toggles", "/toggles"},
    {"toggles_dark", "/toggles", "indigo", "dark"},
};

INSTANTIATE_TEST_SUITE_P(Sections, GallerySnapshots, ::testing::ValuesIn(kSnapshots),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
