/*
 * Checks SliderRange's key stepping, snapping, clamping and handling of reversed or empty ranges,
 * and sliderLabelText's substitution of every {value} with the value at a given number of
 * decimals. Each case calls the methods directly, with no control built.
 */
#include "controls/sliders/slider_range.h"

#include <gtest/gtest.h>

namespace {

using Step = SliderRange::Step;

// On the continuous 0..1 range a key step is 0.05 and a page step 0.2 (0.5 to 0.55, 0.5 to 0.7);
// on 0..10 with 10 divisions a key step is one division and a page step two (3 to 1).
TEST(SliderRange, KeysStepByDivisionsOrAFractionOfTheRange) {
    struct Case {
        SliderRange range;
        double from;
        Step step;
        double expected;
    };
    const SliderRange continuous = SliderRange::of(0, 1, std::nullopt);
    const SliderRange tenths = SliderRange::of(0, 10, 10);
    const Case cases[] = {
        {continuous, 0.5, Step::forward, 0.55},
        {continuous, 0.5, Step::back, 0.45},
        {continuous, 0.5, Step::pageForward, 0.7},
        {continuous, 0.98, Step::forward, 1.0},  // clamped at the end
        {continuous, 0.3, Step::toMin, 0.0},
        {continuous, 0.3, Step::toMax, 1.0},
        {tenths, 3, Step::forward, 4},
        {tenths, 3, Step::pageBack, 1},
        {tenths, 0, Step::back, 0},
        // A value between divisions steps from its nearest one.
        {tenths, 3.4, Step::forward, 4},
    };
    for (const Case& c : cases) {
        // The tolerance absorbs binary rounding: 0.5 + 0.05 is not exactly 0.55 as a double.
        EXPECT_NEAR(c.range.stepped(c.from, c.step), c.expected, 1e-9)
            << c.from << " step " << int(c.step);
    }
}

TEST(SliderRange, SnapsClampsAndSurvivesBadRanges) {
    const SliderRange fifths = SliderRange::of(0, 1, 5);
    // With 5 divisions the stops are 0.2 apart, so 0.33 lies nearer 0.4 than 0.2.
    EXPECT_DOUBLE_EQ(fifths.snap(0.33), 0.4);
    EXPECT_DOUBLE_EQ(fifths.valueAt(0.29), 0.2);
    EXPECT_DOUBLE_EQ(fifths.clamp(7), 1.0);
    EXPECT_DOUBLE_EQ(fifths.clamp(std::nan("")), 0.0);
    // Max below min, no divisions and an empty range: nothing divides by zero.
    const SliderRange upsideDown = SliderRange::of(5, 2, 0);
    EXPECT_DOUBLE_EQ(upsideDown.max, 5.0);
    EXPECT_FALSE(upsideDown.divisions.has_value());
    EXPECT_DOUBLE_EQ(upsideDown.fractionOf(5), 0.0);
    EXPECT_DOUBLE_EQ(upsideDown.valueAt(0.7), 5.0);
    EXPECT_DOUBLE_EQ(upsideDown.stepped(5, Step::forward), 5.0);
}

TEST(SliderLabel, ReplacesTheValueWithItsDecimals) {
    EXPECT_EQ(sliderLabelText("Value: {value}", 0.5, 2), "Value: 0.50");
    EXPECT_EQ(sliderLabelText("{value}%", 37.25, 0), "37%");
    EXPECT_EQ(sliderLabelText("{value} to {value}", 1, 1), "1.0 to 1.0");
    EXPECT_EQ(sliderLabelText("fixed", 3, 2), "fixed");
}

}  // namespace
