/*
 * Implements the sRGB, linear RGB, XYZ and L* conversions, scaled so linear components, Y and L*
 * all run from 0 to 100. Colors go ARGB to linearized channels to XYZ through srgbToXyz. They come
 * back through kXyzToSrgb and delinearized, which rounds and clamps. Alpha is not carried:
 * argbFromRgb always returns an opaque color.
 */
#include "style/color_science/argb.h"

#include <algorithm>
#include <cmath>

namespace color_science {
namespace {

const Matrix3 kXyzToSrgb = {{
    {3.2413774792388685, -1.5376652402851851, -0.49885366846268053},
    {-0.9691452513005321, 1.8758853451067872, 0.04156585616912061},
    {0.05562093689691305, -0.20395524564742123, 1.0571799111220335},
}};

// CIE L* companding constants: epsilon = 216/24389, kappa = 24389/27.
constexpr double kLabEpsilon = 216.0 / 24389.0;
constexpr double kLabKappa = 24389.0 / 27.0;

// Above epsilon this is the cube root; below it, a linear segment that meets the cube root at
// epsilon, so L* stays continuous near black.
double labF(double t) {
    return t > kLabEpsilon ? std::cbrt(t) : (kLabKappa * t + 16.0) / 116.0;
}

double labInverseF(double ft) {
    const double ft3 = ft * ft * ft;
    return ft3 > kLabEpsilon ? ft3 : (116.0 * ft - 16.0) / kLabKappa;
}

}  // namespace

const Matrix3& srgbToXyz() {
    static const Matrix3 matrix = {{
        {0.41233895, 0.35762064, 0.18051042},
        {0.2126, 0.7152, 0.0722},
        {0.01932141, 0.11916382, 0.95034478},
    }};
    return matrix;
}

const Vec3& whitePointD65() {
    static const Vec3 white = {95.047, 100.0, 108.883};
    return white;
}

// Treats each matrix row as one output component, that is, the matrix times the column vector.
Vec3 multiply(const Vec3& row, const Matrix3& matrix) {
    Vec3 result{};
    for (int i = 0; i < 3; ++i)
        result[i] = row[0] * matrix[i][0] + row[1] * matrix[i][1] + row[2] * matrix[i][2];
    return result;
}

double linearized(double channel) {
    const double normalized = channel / 255.0;
    if (normalized <= 0.040449936)
        return normalized / 12.92 * 100.0;
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

double trueDelinearized(double linear) {
    const double normalized = linear / 100.0;
    const double companded = normalized <= 0.0031308
                                 ? normalized * 12.92
                                 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return companded * 255.0;
}

// Clamping puts out-of-gamut linear values at 0 or 255 per channel, rather than letting
// argbFromRgb's & 0xff wrap them.
int delinearized(double linear) {
    // Half-way values round up, as the published algorithm does.
    return std::clamp(int(std::floor(trueDelinearized(linear) + 0.5)), 0, 255);
}

Argb argbFromLinrgb(const Vec3& linrgb) {
    return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

Argb argbFromXyz(const Vec3& xyz) {
    return argbFromLinrgb(multiply(xyz, kXyzToSrgb));
}

Vec3 xyzFromArgb(Argb argb) {
    return multiply({linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))},
                    srgbToXyz());
}

double yFromLstar(double lstar) {
    return 100.0 * labInverseF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y) {
    return labF(y / 100.0) * 116.0 - 16.0;
}

double lstarFromArgb(Argb argb) {
    return lstarFromY(xyzFromArgb(argb)[1]);
}

// Example: tone 50 gives Y of about 18.42, an unrounded channel of about 118.9, and 119 in each
// channel.
Argb argbFromLstar(double lstar) {
    const int component = delinearized(yFromLstar(lstar));
    return argbFromRgb(component, component, component);
}

// std::fmod keeps the dividend's sign, so -30 stays -30 and the shift makes it 330, while 720
// gives 0.
double sanitizeDegrees(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

}  // namespace color_science
