/*
 * Computes WCAG-style contrast ratios from relative luminance Y (0..100). It finds the tone that
 * reaches a ratio by solving ratio = (lighter + 5) / (darker + 5) for the unknown Y. lighterTone
 * and darkerTone both go through toneAtY, which rejects a ratio missed by more than the tolerance
 * or a tone outside 0..100.
 */
#include "style/color_science/contrast.h"

#include <algorithm>
#include <cmath>

#include "style/color_science/argb.h"

namespace color_science {
namespace {

double ratioOfYs(double y1, double y2) {
    const double lighter = std::max(y1, y2);
    const double darker = lighter == y2 ? y1 : y2;
    return (lighter + 5.0) / (darker + 5.0);
}

// Ratios within this of the wanted one count as reached.
constexpr double kRatioTolerance = 0.04;
// Moves the answer slightly past the exact tone so that rounding to 8-bit channels keeps it.
constexpr double kToneMargin = 0.4;

double toneAtY(double y, double realRatio, double wantedRatio, double margin) {
    if (realRatio < wantedRatio && std::abs(realRatio - wantedRatio) > kRatioTolerance)
        return -1.0;
    const double tone = lstarFromY(y) + margin;
    return tone < 0 || tone > 100 ? -1.0 : tone;
}

}  // namespace

// Example: tones 0 and 100 give (100 + 5) / (0 + 5) = 21.
double contrastRatioOfTones(double toneA, double toneB) {
    return ratioOfYs(yFromLstar(std::clamp(toneA, 0.0, 100.0)),
                     yFromLstar(std::clamp(toneB, 0.0, 100.0)));
}

double lighterTone(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double darkY = yFromLstar(tone);
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    // Example: lighterTone(50, 3) gives darkY of about 18.42, lightY of about 65.26, and a tone of
    // about 84.6, plus the margin, about 85.0.
    return toneAtY(lightY, ratioOfYs(lightY, darkY), ratio, kToneMargin);
}

double darkerTone(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double lightY = yFromLstar(tone);
    const double darkY = (lightY + 5.0) / ratio - 5.0;
    // Example: darkerTone(20, 4.5) needs Y of about -3.2, whose tone is below 0, so it returns -1
    // and darkerToneUnsafe gives 0.
    return toneAtY(darkY, ratioOfYs(lightY, darkY), ratio, -kToneMargin);
}

double lighterToneUnsafe(double tone, double ratio) {
    const double safe = lighterTone(tone, ratio);
    return safe < 0.0 ? 100.0 : safe;
}

double darkerToneUnsafe(double tone, double ratio) {
    const double safe = darkerTone(tone, ratio);
    return safe < 0.0 ? 0.0 : safe;
}

}  // namespace color_science
