/*
 * Turns a palette tone into sRGB by solving for its hue and chroma.
 */
#include "style/color_science/tonal_palette.h"

#include "style/color_science/hct_solver.h"

namespace color_science {

Argb TonalPalette::tone(double tone) const {
    return solveHct(hue, chroma, tone);
}

}  // namespace color_science
