/*
 * Checks the contrast-ratio helpers on tones: the ratio of two tones, and the search for a lighter
 * or darker tone that reaches a given ratio. The checked functions return -1 when the ratio cannot
 * be reached, while the Unsafe variants return the extreme tone (100 or 0) in that case.
 */
#include "style/color_science/contrast.h"

#include <gtest/gtest.h>

namespace {

using namespace color_science;

// Equal tones give 1 and the extremes give 21; -20 and 130 lie outside 0 to 100 and are clamped,
// so they too give 21.
TEST(Contrast, RatioRunsFromOneToTwentyOneAndClampsTones) {
    EXPECT_DOUBLE_EQ(contrastRatioOfTones(50, 50), 1.0);
    EXPECT_DOUBLE_EQ(contrastRatioOfTones(0, 100), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatioOfTones(100, 0), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatioOfTones(-20, 130), 21.0);
}

struct ToneCase {
    double tone;
    double ratio;
};

// Tones from which the ratio can be reached on the asked side.
const ToneCase kReachable[] = {{0, 4.5},  {20, 3.0}, {40, 4.5}, {70, 7.0},
                               {50, 1.0}, {60, 4.5}, {90, 3.0}};

// A result of -1 means that side cannot reach the ratio; any other result must lie on the asked
// side and reach the ratio within 0.04, and at least one side must succeed for each case.
TEST(Contrast, LighterAndDarkerTonesReachTheRatioWhereTheyExist) {
    for (const ToneCase& c : kReachable) {
        const double lighter = lighterTone(c.tone, c.ratio);
        if (lighter >= 0) {
            EXPECT_GE(lighter, c.tone);
            EXPECT_GE(contrastRatioOfTones(lighter, c.tone), c.ratio - 0.04) << c.tone;
        }
        const double darker = darkerTone(c.tone, c.ratio);
        if (darker >= 0) {
            EXPECT_LE(darker, c.tone);
            EXPECT_GE(contrastRatioOfTones(darker, c.tone), c.ratio - 0.04) << c.tone;
        }
        EXPECT_TRUE(lighter >= 0 || darker >= 0) << c.tone << " " << c.ratio;
    }
}

TEST(Contrast, UnreachableRatiosGiveMinusOneOrTheExtremeTone) {
    EXPECT_EQ(lighterTone(90, 4.5), -1.0);
    EXPECT_EQ(darkerTone(10, 4.5), -1.0);
    // A starting tone of 101 is outside the tone range, so even a small ratio gives -1.
    EXPECT_EQ(lighterTone(101, 1.5), -1.0);
    EXPECT_EQ(lighterToneUnsafe(90, 4.5), 100.0);
    EXPECT_EQ(darkerToneUnsafe(10, 4.5), 0.0);
}

}  // namespace
