#pragma once

#include "style/color_science/argb.h"

namespace color_science {

// A color's appearance under the standard viewing conditions (CAM16): hue angle in degrees,
// chroma, and lightness J.
struct Cam16 {
    double hue = 0;
    double chroma = 0;
    double j = 0;

    static Cam16 fromArgb(Argb argb);
    // The sRGB color of this appearance, clipped to the gamut channel by channel.
    Argb toArgb() const;
};

}  // namespace color_science
