/*
 * Tests lerpBoxDecoration and lerpValue. They check that numeric parts of a decoration blend
 * linearly, and that parts present on only one side fade in or out by alpha. Parts that cannot
 * blend switch at t = 0.5, an absent decoration counts as transparent, and colors and radii stay
 * in range when t leaves [0, 1].
 */
#include "animation/decoration_lerp.h"

#include <gtest/gtest.h>

#include "support/decoration_fixtures.h"
#include "animation/value_lerp.h"

namespace {

TEST(DecorationLerp, BlendsColorsRadiiBordersAndShadows) {
    BoxDecoration a = solid(Qt::black, 0);
    a.border = uniformBorder(Qt::black, 2);
    a.shadows = {BoxShadow{Qt::black, {0, 0}, 0, 0}};
    BoxDecoration b = solid(Qt::white, 20);
    b.border = uniformBorder(Qt::white, 6);
    b.shadows = {BoxShadow{Qt::black, {10, 4}, 8, 2}};

    // Every number is halfway. The radius goes 0 → 20 to give 10, border width 2 → 6 gives 4, the
    // shadow offset (0, 0) → (10, 4) gives (5, 2), and blur 0 → 8 gives 4.
    const BoxDecoration mid = *lerpBoxDecoration(a, b, 0.5);
    EXPECT_TRUE(near(QColor(128, 128, 128), *mid.color, 1));
    EXPECT_EQ(mid.borderRadius->topLeft, 10);
    EXPECT_EQ(mid.border->left->width, 4);
    EXPECT_EQ(mid.shadows.at(0).offset, (Offset{5, 2}));
    EXPECT_EQ(mid.shadows.at(0).blurRadius, 4);
    // The end points must return the inputs exactly, with no rounding drift.
    EXPECT_EQ(*lerpBoxDecoration(a, b, 0), a);
    EXPECT_EQ(*lerpBoxDecoration(a, b, 1), b);
}

TEST(DecorationLerp, PartsOnOneSideFadeInAndOut) {
    BoxDecoration a = solid(Qt::red);
    BoxDecoration b;
    b.border = Border{{}, {}, BorderSide{Qt::blue, 8}, {}};
    b.shadows = {BoxShadow{Qt::black, {0, 0}, 10, 0}};

    // Only a has a color and only b has a border and shadow. Red therefore keeps its RGB while its
    // alpha halves, and b's bottom side of width 8 comes out at 4.
    const BoxDecoration mid = *lerpBoxDecoration(a, b, 0.5);
    EXPECT_EQ(mid.color->red(), 255);
    EXPECT_NEAR(mid.color->alphaF(), 0.5, 0.01);
    EXPECT_EQ(mid.border->bottom->width, 4);
    // A side that is absent on both decorations stays absent rather than becoming a zero-width
    // side.
    EXPECT_FALSE(mid.border->top.has_value());
    EXPECT_NEAR(mid.shadows.at(0).color.alphaF(), 0.5, 0.01);

    // An absent start acts as a transparent version of the end. At t = 0.25 the alpha is 0.25 and
    // the radius is 10 · 0.25 = 2.5.
    const BoxDecoration appearing = *lerpBoxDecoration(std::nullopt, solid(Qt::green, 10), 0.25);
    EXPECT_NEAR(appearing.color->alphaF(), 0.25, 0.01);
    EXPECT_EQ(appearing.borderRadius->topLeft, 2.5);
    EXPECT_FALSE(lerpBoxDecoration(std::nullopt, std::nullopt, 0.5).has_value());
}

TEST(DecorationLerp, WhatCannotBlendSwitchesAtTheMidpoint) {
    BoxDecoration a;
    a.gradient = twoColorGradient(GradientKind::linear, Qt::red, Qt::blue);
    a.shape = BoxShape::rectangle;
    BoxDecoration b;
    b.gradient = twoColorGradient(GradientKind::radial, Qt::red, Qt::blue);
    b.shape = BoxShape::circle;
    b.blendMode = BlendMode::multiply;

    // Gradient kind, shape and blend mode cannot blend. They take a's value below 0.5 and b's from
    // 0.5 on.
    EXPECT_EQ(lerpBoxDecoration(a, b, 0.49)->gradient->kind, GradientKind::linear);
    EXPECT_EQ(lerpBoxDecoration(a, b, 0.49)->shape, BoxShape::rectangle);
    EXPECT_EQ(lerpBoxDecoration(a, b, 0.5)->gradient->kind, GradientKind::radial);
    EXPECT_EQ(lerpBoxDecoration(a, b, 0.5)->shape, BoxShape::circle);
    EXPECT_EQ(lerpBoxDecoration(a, b, 0.5)->blendMode, BlendMode::multiply);

    // Gradients of one kind and length blend their colors and geometry.
    b.gradient = twoColorGradient(GradientKind::linear, Qt::blue, Qt::blue);
    b.gradient->begin = {1, 0};
    // Both gradients are now linear with two colors, so they blend. Red → blue at the midpoint
    // gives (128, 0, 128).
    const Gradient mid = *lerpBoxDecoration(a, b, 0.5)->gradient;
    EXPECT_TRUE(near(QColor(128, 0, 128), mid.colors[0], 1));
    EXPECT_EQ(mid.begin.x, 0);
}

TEST(ValueLerp, ColorsStayInRangeWhenCurvesOvershoot) {
    // At t = 1.2 a color stays at white, while a plain double extrapolates from 0 → 10 to 12. A
    // radius going 4 → 0 at t = 1.5 would be −2 but stays at 0.
    const QColor over = lerpValue(QColor(Qt::black), QColor(Qt::white), 1.2);
    EXPECT_EQ(over, QColor(Qt::white));
    EXPECT_EQ(lerpValue(0.0, 10.0, 1.2), 12.0);
    EXPECT_EQ(lerpValue(BorderRadius{4, 4, 4, 4}, BorderRadius{}, 1.5).topLeft, 0.0);
}

}  // namespace
