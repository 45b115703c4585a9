/*
 * Checks the scalar readers against values taken by index from one decoded JSON array.
 */
#include "style/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Numbers, PlainReaders) {
    const auto doc = decodeJsonText(R"([1.5, "inf", "INF", 7, "2", "x", true, "True", 2.0])");
    // Each element is wrapped in an optional to match the readers' parameter type.
    const auto v = [&](int i) { return std::optional(doc->root.at(i).value_unsafe()); };
    EXPECT_EQ(parseDouble(v(0)), 1.5);
    EXPECT_TRUE(std::isinf(*parseDouble(v(1))));
    EXPECT_TRUE(std::isinf(*parseDouble(v(2))));
    EXPECT_EQ(parseDouble(v(3)), 7.0);
    EXPECT_EQ(parseDouble(v(5), 4.0), 4.0);
    EXPECT_EQ(parseDouble(std::nullopt, 4.0), 4.0);
    EXPECT_EQ(parseInt(v(3)), 7);
    // Integers accept numeric strings but reject 2.0 and 1.5, giving the fallback. Booleans accept
    // true in any letter case and read 7 as false.
    EXPECT_EQ(parseInt(v(4)), 2);
    EXPECT_EQ(parseInt(v(8), 9), 9);
    EXPECT_EQ(parseInt(v(0), 9), 9);
    EXPECT_EQ(parseBool(v(6)), true);
    EXPECT_EQ(parseBool(v(7)), true);
    EXPECT_EQ(parseBool(v(3)), false);
    EXPECT_EQ(parseBool(std::nullopt, true), true);
}

TEST(Numbers, InfinityInAnyLetterCase) {
    EXPECT_TRUE(std::isinf(*doubleFromText(" iNf ")));
    EXPECT_EQ(doubleFromText("1e3"), 1000.0);
    EXPECT_EQ(doubleFromText("abc"), std::nullopt);
}

}  // namespace
