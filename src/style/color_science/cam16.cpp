/*
 * Converts between packed sRGB and CAM16 hue, chroma and J under ViewingConditions::standard().
 * fromArgb takes XYZ through the cat16() matrix, scales each channel, and passes it through
 * chromaticAdaptation. The adapted responses give opponent a and b and an achromatic p2, from
 * which hue, J and chroma follow. toArgb runs the same equations backwards from J and chroma to a,
 * b and p2, then back to XYZ via kCat16Inverse. It relies on argbFromXyz clamping each channel, so
 * an appearance outside the gamut comes back altered.
 */
#include "style/color_science/cam16.h"

#include <cmath>
#include <numbers>

#include "style/color_science/viewing_conditions.h"

namespace color_science {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

const Matrix3 kCat16Inverse = {{
    {1.86206786, -1.01125463, 0.14918677},
    {0.38752654, 0.62144744, -0.00897398},
    {-0.01584150, -0.03412294, 1.04996444},
}};

// Eccentricity: how strongly the hue's chroma is perceived.
double eccentricity(double hueDegrees) {
    // Takes degrees and converts them to radians here, so both callers pass degrees.
    return 0.25 * (std::cos(hueDegrees / kDegrees + 2.0) + 3.8);
}

// The achromatic-response exponent term shared by both directions.
double chromaTerm(const ViewingConditions& vc) {
    // Multiplied in fromArgb and divided out in toArgb, so the two directions cancel.
    return std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
}

}  // namespace

Cam16 Cam16::fromArgb(Argb argb) {
    const ViewingConditions& vc = ViewingConditions::standard();
    const Vec3 cone = multiply(xyzFromArgb(argb), cat16());
    Vec3 adapted{};
    for (int i = 0; i < 3; ++i)
        adapted[i] = chromaticAdaptation(vc.fl * vc.rgbD[i] * cone[i] / 100.0);
    const auto [rA, gA, bA] = adapted;
    const double a = (11.0 * rA - 12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;
    // atan2 yields -180..180 degrees, and sanitizeDegrees maps that to 0..360.
    const double hue = sanitizeDegrees(std::atan2(b, a) * kDegrees);

    const double ac = p2 * vc.nbb;
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
    const double p1 = 50000.0 / 13.0 * eccentricity(huePrime) * vc.nc * vc.ncb;
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * chromaTerm(vc);
    return {hue, alpha * std::sqrt(j / 100.0), j};
}

Argb Cam16::toArgb() const {
    const ViewingConditions& vc = ViewingConditions::standard();
    // Zero chroma or zero J short-circuits alpha to 0, which avoids 0/0 at J = 0. Then t, a and b
    // are all 0, so only J shapes the color.
    const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / chromaTerm(vc), 1.0 / 0.9);
    const double hueRadians = hue / kDegrees;
    const double ac = vc.aw * std::pow(j / 100.0, 1.0 / vc.c / vc.z);
    const double p1 = eccentricity(hue) * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double p2 = ac / vc.nbb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos;
    const double b = gamma * hSin;
    const Vec3 adapted = {(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                          (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                          (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
    Vec3 cone{};
    for (int i = 0; i < 3; ++i)
        cone[i] = inverseChromaticAdaptation(adapted[i]) * 100.0 / vc.fl / vc.rgbD[i];
    return argbFromXyz(multiply(cone, kCat16Inverse));
}

}  // namespace color_science
