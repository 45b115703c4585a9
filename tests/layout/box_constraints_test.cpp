/*
 * Exercises BoxConstraints, whose four braced values are minimum and maximum width, then minimum
 * and maximum height, with kUnbounded as a maximum meaning no upper limit. The tests cover the
 * tight and loose factories, clamping a size, shrinking by margins, combining with outer limits
 * and repairing inconsistent limits.
 */
#include "layout/box_constraints.h"

#include <gtest/gtest.h>

namespace {

TEST(BoxConstraints, TightnessAndBounds) {
    const auto tight = BoxConstraints::tight({100, 50});
    EXPECT_TRUE(tight.isTight());
    EXPECT_TRUE(tight.hasBoundedWidth());

    const auto forWidth = BoxConstraints::tightFor(80, std::nullopt);
    EXPECT_TRUE(forWidth.hasTightWidth());
    EXPECT_FALSE(forWidth.hasTightHeight());
    EXPECT_FALSE(forWidth.hasBoundedHeight());

    EXPECT_FALSE(BoxConstraints::unbounded().hasBoundedWidth());
    EXPECT_EQ(BoxConstraints::loose({100, 50}).loosen(), BoxConstraints::loose({100, 50}));
    EXPECT_EQ(tight.loosen(), BoxConstraints::loose({100, 50}));
}

TEST(BoxConstraints, ConstrainClampsEachAxis) {
    const BoxConstraints constraints{10, 100, 20, kUnbounded};
    EXPECT_EQ(constraints.constrain({5, 500}), QSizeF(10, 500));
    // Width 500 clamps down to 100, and height 5 clamps up to the minimum 20.
    EXPECT_EQ(constraints.constrain({500, 5}), QSizeF(100, 20));
    EXPECT_EQ(constraints.biggest().width(), 100);
    EXPECT_EQ(constraints.biggest().height(), kUnbounded);
    EXPECT_EQ(constraints.smallest(), QSizeF(10, 20));
}

TEST(BoxConstraints, DeflateNeverGoesBelowZeroAndKeepsUnbounded) {
    const BoxConstraints constraints{30, 100, 0, kUnbounded};
    // The margins take 10 + 20 = 30 from both width limits, so 30 becomes 0 and 100 becomes 70;
    // the unbounded height stays unbounded.
    const auto deflated = constraints.deflate(QMarginsF(10, 5, 20, 5));
    EXPECT_EQ(deflated, (BoxConstraints{0, 70, 0, kUnbounded}));
    const auto tiny = BoxConstraints::tight({10, 10}).deflate(QMarginsF(20, 20, 20, 20));
    EXPECT_EQ(tiny, (BoxConstraints{0, 0, 0, 0}));
}

TEST(BoxConstraints, TightenAndEnforceStayWithinTheOuterLimits) {
    const BoxConstraints outer{0, 100, 0, 100};
    // 150 is clamped into the outer width range 0..100, so the width becomes tight at 100; the
    // height, given as nullopt, keeps its limits.
    EXPECT_EQ(outer.tighten(150, std::nullopt), (BoxConstraints{100, 100, 0, 100}));
    EXPECT_EQ(BoxConstraints::tightFor(150, 40).enforce(outer), (BoxConstraints{100, 100, 40, 40}));
    EXPECT_EQ(BoxConstraints::unbounded().enforce(outer), outer);
}

TEST(BoxConstraints, NormalizeRepairsInvertedAndNegativeLimits) {
    const BoxConstraints broken{50, 20, -5, -10};
    EXPECT_FALSE(broken.isNormalized());
    // A maximum below its minimum is raised to it (20 to 50), and negative heights become 0.
    EXPECT_EQ(broken.normalize(), (BoxConstraints{50, 50, 0, 0}));
}

}  // namespace
