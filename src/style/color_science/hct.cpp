/*
 * Builds Hct values with hue and chroma from Cam16::fromArgb and tone from L*, keeping the ARGB.
 * from() solves the sRGB color first, so the stored chroma can be lower than the one requested.
 */
#include "style/color_science/hct.h"

#include "style/color_science/cam16.h"
#include "style/color_science/hct_solver.h"

namespace color_science {

Hct Hct::fromArgb(Argb argb) {
    const Cam16 cam = Cam16::fromArgb(argb);
    Hct hct;
    hct.argb_ = argb;
    hct.hue_ = cam.hue;
    hct.chroma_ = cam.chroma;
    hct.tone_ = lstarFromArgb(argb);
    return hct;
}

Hct Hct::from(double hue, double chroma, double tone) {
    return fromArgb(solveHct(hue, chroma, tone));
}

}  // namespace color_science
