#pragma once

#include "style/color_science/argb.h"

namespace color_science {

// Hue and chroma from CAM16, tone from L*: a color space where tone alone decides contrast.
class Hct {
public:
    static Hct fromArgb(Argb argb);
    // The closest sRGB color: hue and tone are kept, chroma is lowered to fit the gamut.
    static Hct from(double hue, double chroma, double tone);

    Argb argb() const { return argb_; }
    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    double tone() const { return tone_; }

private:
    Argb argb_ = 0xff000000;
    double hue_ = 0;
    double chroma_ = 0;
    double tone_ = 0;
};

}  // namespace color_science
