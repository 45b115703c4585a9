#pragma once

#include <array>
#include <cstdint>

// Packed 0xAARRGGBB colors and the sRGB / CIE conversions the color science builds on.
// Linear RGB and XYZ components run from 0 to 100; L* (tone) runs from 0 to 100.
namespace color_science {

using Argb = std::uint32_t;
using Vec3 = std::array<double, 3>;
using Matrix3 = std::array<Vec3, 3>;

constexpr int redOf(Argb argb) {
    return int((argb >> 16) & 0xff);
}
constexpr int greenOf(Argb argb) {
    return int((argb >> 8) & 0xff);
}
constexpr int blueOf(Argb argb) {
    return int(argb & 0xff);
}
constexpr Argb argbFromRgb(int red, int green, int blue) {
    return 0xff000000u | (Argb(red & 0xff) << 16) | (Argb(green & 0xff) << 8) | Argb(blue & 0xff);
}

// The sRGB (D65) to XYZ matrix and the D65 white point.
const Matrix3& srgbToXyz();
const Vec3& whitePointD65();

Vec3 multiply(const Vec3& row, const Matrix3& matrix);

// sRGB channel (0..255, fractions allowed) <-> linear component (0..100).
double linearized(double channel);
// Rounded and clamped to 0..255.
int delinearized(double linear);
// Unrounded, in 0..255 for in-gamut input.
double trueDelinearized(double linear);

Argb argbFromLinrgb(const Vec3& linrgb);
Argb argbFromXyz(const Vec3& xyz);
Vec3 xyzFromArgb(Argb argb);

double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(Argb argb);
// The grey of the given tone.
Argb argbFromLstar(double lstar);

double sanitizeDegrees(double degrees);

constexpr double signum(double x) {
    return x < 0 ? -1.0 : x > 0 ? 1.0 : 0.0;
}

}  // namespace color_science
