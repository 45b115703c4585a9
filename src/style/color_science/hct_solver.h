#pragma once

#include "style/color_science/argb.h"

namespace color_science {

// The sRGB color with the given CAM16 hue, chroma and L* tone. When that chroma is out of the
// gamut at that hue and tone, the result keeps hue and tone exactly and takes the highest
// chroma the gamut allows.
Argb solveHct(double hueDegrees, double chroma, double tone);

}  // namespace color_science
