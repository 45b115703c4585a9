#pragma once

#include "style/color_science/argb.h"

namespace color_science {

// One hue and chroma at every tone: the colors a scheme picks its roles from.
struct TonalPalette {
    double hue = 0;
    double chroma = 0;

    Argb tone(double tone) const;
};

}  // namespace color_science
