#pragma once

#include "style/color_science/argb.h"

namespace color_science {

// The CAM16 viewing conditions: the environment a color is seen in. Every color of a scheme is
// computed under the default conditions (sRGB D65 white, 200/pi * Y(L*=50)/100 adapting
// luminance, mid-grey background, average surround, illuminant not discounted).
struct ViewingConditions {
    double n = 0;
    double aw = 0;
    double nbb = 0;
    double ncb = 0;
    double c = 0;
    double nc = 0;
    Vec3 rgbD{};
    double fl = 0;
    double flRoot = 0;
    double z = 0;

    static const ViewingConditions& standard();
};

// CAT16: XYZ -> sharpened cone responses.
const Matrix3& cat16();

// The cones' compressed response to a discounted, luminance-scaled component, and back.
double chromaticAdaptation(double component);
double inverseChromaticAdaptation(double adapted);

// Linear RGB (0..100) -> cone responses already discounted and scaled for the standard
// conditions, and back. The solver and CAM16 share them.
const Matrix3& scaledDiscountFromLinrgb();
const Matrix3& linrgbFromScaledDiscount();

}  // namespace color_science
