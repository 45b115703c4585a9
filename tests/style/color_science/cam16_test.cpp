/*
 * Checks that a CAM16 appearance made from a color converts back to the exact same ARGB, and that
 * greys come out with chroma close to zero.
 */
#include "style/color_science/cam16.h"

#include <gtest/gtest.h>

namespace {

using namespace color_science;

TEST(Cam16, AppearanceLeadsBackToTheSameColor) {
    for (const Argb argb : {0xff000000u, 0xffffffffu, 0xffff0000u, 0xff00ff00u, 0xff0000ffu,
                            0xff4caf50u, 0xff6750a4u, 0xff0b0c0du, 0xfffafafau, 0xffffeb3bu})
        EXPECT_EQ(Cam16::fromArgb(argb).toArgb(), argb) << std::hex << argb;
}

// Each grey level is used for all three channels, and chroma must stay below 3.
TEST(Cam16, GreysHaveAlmostNoChroma) {
    for (const int level : {16, 64, 128, 200, 250}) {
        const Cam16 cam = Cam16::fromArgb(argbFromRgb(level, level, level));
        EXPECT_LT(cam.chroma, 3.0) << level;
    }
}

}  // namespace
