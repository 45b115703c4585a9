/*
 * Compares a grabbed picture with a PNG reference under the reference folder, or writes that
 * reference instead when VANU_UPDATE_GOLDENS is set. compare counts the pixels whose red, green or
 * blue channel differs beyond a tolerance and paints them magenta on a copy. compareWithGolden
 * turns that share into an outcome. On a mismatch, it leaves the actual picture and the marked
 * copy in the build's screenshot folder.
 */
#include "support/golden_image.h"

#include <QDir>
#include <cstdlib>

namespace {

// A channel that differs by more than this counts the pixel as different.
constexpr int kChannelTolerance = 24;
// At most this share of the pixels may differ.
constexpr double kPixelTolerance = 0.004;

// The defaults, a share of 1 and no marked picture, are what a size mismatch returns, so such
// pictures always fail and get no diff file.
struct Difference {
    double share = 1;
    QImage marked;
};

Difference compare(const QImage& actual, const QImage& reference) {
    if (actual.size() != reference.size()) {
        return {};
    }
    // Both pictures are converted so each scan line can be read as QRgb words; alpha is never
    // compared.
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
    // The share is taken over all pixels: for 800x600, which is 480000 pixels, kPixelTolerance
    // allows up to 1920 differing ones.
    return {double(different) / (double(a.width()) * a.height()), marked};
}

}  // namespace

GoldenResult compareWithGolden(const QImage& actual, const QString& referenceDir,
                               const QString& name) {
    const QString referencePath = referenceDir + QLatin1Char('/') + name + QStringLiteral(".png");
    // When the variable is set at all, nothing is compared: the picture simply replaces the
    // reference.
    if (qEnvironmentVariableIsSet("VANU_UPDATE_GOLDENS")) {
        QDir().mkpath(referenceDir);
        if (!actual.save(referencePath)) {
            return {GoldenResult::Outcome::differs, "cannot write " + referencePath};
        }
        return {GoldenResult::Outcome::written, "reference written: " + referencePath};
    }
    const QImage reference(referencePath);
    if (reference.isNull()) {
        return {GoldenResult::Outcome::missing,
                "no reference " + referencePath +
                    "; write it with VANU_UPDATE_GOLDENS=1 and look at it"};
    }
    const Difference difference = compare(actual, reference);
    if (difference.share <= kPixelTolerance) {
        return {GoldenResult::Outcome::matches, {}};
    }
    const QString outDir = QStringLiteral(VANU_BUILD_DIR "/test-screenshots/golden");
    QDir().mkpath(outDir);
    actual.save(outDir + QLatin1Char('/') + name + QStringLiteral("-actual.png"));
    if (!difference.marked.isNull()) {
        difference.marked.save(outDir + QLatin1Char('/') + name + QStringLiteral("-diff.png"));
    }
    return {GoldenResult::Outcome::differs, QStringLiteral("%1: %2% of the pixels differ; see %3")
                                                .arg(name)
                                                .arg(difference.share * 100)
                                                .arg(outDir)};
}
