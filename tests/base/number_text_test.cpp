/*
 * Checks that realToText writes the shortest text that parses back to the same double, adds .0 to
 * whole numbers, uses exponent form for values such as 1e21 and 1e-7, and spells out Infinity and
 * NaN.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(RealToText, WritesShortestRoundTripWithPointOnWholeNumbers) {
    const std::pair<double, const char*> cases[] = {
        {640, "640.0"},
        {620.5, "620.5"},
        {0, "0.0"},
        {-3, "-3.0"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {0.25, "0.25"},
        {37.25, "37.25"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},
        {-1.5e300, "-1.5e+300"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(realToText(value), QString(expected)) << expected;
        // value == value is false only for NaN, so NaN and infinity, written as words, skip the
        // round-trip check.
        if (value == value && value != std::numeric_limits<double>::infinity()) {
            EXPECT_EQ(parseRealText(realToText(value)), value) << expected;
        }
    }
}

}  // namespace
