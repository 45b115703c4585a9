/*
 * Builds the CAM16 viewing conditions and the matrices derived from them. makeViewingConditions
 * turns a white point, adapting luminance, background L* and surround into the model's constants;
 * standard() caches the default set, and scaledDiscountFromLinrgb folds CAT16, the sRGB-to-XYZ
 * matrix and that set's discount and luminance factors into one matrix, with its inverse
 * alongside. All are function-local statics built on first use.
 */
#include "style/color_science/viewing_conditions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace color_science {
namespace {

double lerp(double start, double stop, double amount) {
    return (1.0 - amount) * start + amount * stop;
}

ViewingConditions makeViewingConditions(const Vec3& whitePoint, double adaptingLuminance,
                                        double backgroundLstar, double surround) {
    ViewingConditions vc;
    const Vec3 rgbW = multiply(whitePoint, cat16());
    // Surround 0 to 2 maps to f 0.8 to 1.0; the standard surround of 2 gives f = 1.0 and c =
    // lerp(0.59, 0.69, 1.0) = 0.69.
    const double f = 0.8 + surround / 10.0;
    vc.c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    // Degree of adaptation, clamped to 0..1, from f and the adapting luminance.
    const double d = std::clamp(
        f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);
    vc.nc = f;
    for (int i = 0; i < 3; ++i)
        vc.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    vc.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    // Background luminance relative to the white's Y; z, nbb and ncb all follow from it.
    vc.n = yFromLstar(backgroundLstar) / whitePoint[1];
    vc.z = 1.48 + std::sqrt(vc.n);
    vc.nbb = 0.725 / std::pow(vc.n, 0.2);
    vc.ncb = vc.nbb;
    Vec3 rgbA{};
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(vc.fl * vc.rgbD[i] * rgbW[i] / 100.0, 0.42);
        rgbA[i] = 400.0 * factor / (factor + 27.13);
    }
    vc.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * vc.nbb;
    vc.flRoot = std::pow(vc.fl, 0.25);
    return vc;
}

// Adjugate divided by the determinant; the matrix must be invertible.
Matrix3 inverse(const Matrix3& m) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix3 r{};
    r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    r[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return r;
}

}  // namespace

double chromaticAdaptation(double component)
{
    // The sign is kept so negative components compress symmetrically; magnitudes approach but
    // never reach 400.
    const double af = std::pow(std::abs(component), 0.42);
    return signum(component) * 400.0 * af / (af + 27.13);
}

double inverseChromaticAdaptation(double adapted)
{
    const double magnitude = std::abs(adapted);
    // Magnitudes above 400 would give a negative base, which is clamped to zero.
    const double base = std::max(0.0, 27.13 * magnitude / (400.0 - magnitude));
    return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

const Matrix3& cat16() {
    static const Matrix3 matrix = {{
        {0.401288, 0.650173, -0.051461},
        {-0.250268, 1.204414, 0.045854},
        {-0.002079, 0.048952, 0.953127},
    }};
    return matrix;
}

const ViewingConditions& ViewingConditions::standard() {
    static const ViewingConditions vc = makeViewingConditions(
        whitePointD65(), 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0, 50.0, 2.0);
    return vc;
}

const Matrix3& scaledDiscountFromLinrgb() {
    static const Matrix3 matrix = [] {
        const ViewingConditions& vc = ViewingConditions::standard();
        Matrix3 m{};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                double sum = 0;
                for (int k = 0; k < 3; ++k)
                    sum += cat16()[row][k] * srgbToXyz()[k][col];
                // Each row is scaled by its channel's discount and by fl/100, so one multiply
                // gives the input chromaticAdaptation takes.
                m[row][col] = sum * vc.rgbD[row] * vc.fl / 100.0;
            }
        return m;
    }();
    return matrix;
}

const Matrix3& linrgbFromScaledDiscount() {
    static const Matrix3 matrix = inverse(scaledDiscountFromLinrgb());
    return matrix;
}

}  // namespace color_science
