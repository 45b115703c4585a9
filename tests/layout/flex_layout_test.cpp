/*
 * Tests FlexLayout, which places a row or column of leaves under given constraints. Most cases are
 * a table run through expectLayoutCases: each row builds a TestTree of leaves, applies the
 * settings and lays out once. It then compares the parent size and every child rectangle, and
 * expects no layout error. Separate tests cover overflow, the errors raised when flex or stretch
 * meets an unbounded axis and their fallback layout, clearing the error, intrinsic sizes and the
 * row baseline.
 */
#include "layout/flex_layout.h"

#include <gtest/gtest.h>

#include "layout/layout_test_tree.h"

namespace {

// Row settings with the given alignments and gap; the defaults are start on the main axis and
// center on the cross axis.
FlexSettings row(MainAxisAlignment main = MainAxisAlignment::Start,
                 CrossAxisAlignment cross = CrossAxisAlignment::Center, double spacing = 0) {
    FlexSettings settings;
    settings.mainAxisAlignment = main;
    settings.crossAxisAlignment = cross;
    settings.spacing = spacing;
    return settings;
}

// Unlike row(), the cross axis defaults to start, so table rows that omit it put children at the
// start edge.
FlexSettings column(MainAxisAlignment main = MainAxisAlignment::Start,
                    CrossAxisAlignment cross = CrossAxisAlignment::Start, double spacing = 0) {
    FlexSettings settings = row(main, cross, spacing);
    settings.direction = Axis::Vertical;
    return settings;
}

using FlexCase = LayoutCase<FlexSettings>;

// The tight constraints force the parent to exactly 300 x 100. The loose ones let it shrink, which
// the Min and baseline cases rely on for their 110 x 30 and 300 x 45 sizes.
const auto kTight300x100 = BoxConstraints::tight({300, 100});
const auto kLoose300x100 = BoxConstraints::loose({300, 100});
// Shorthand for the main-axis start alignment used throughout the table.
const auto Start = MainAxisAlignment::Start;

// Worked cases: flex 1 and 2 in 300 get 100 and 200, centred at y (100 - 20) / 2 = 40. A 40 wide
// child and two gaps of 10 leave 240, which is split 80 and 160. Three 50 wide children in 300
// leave 150 free; SpaceAround gives 25 on each side of each child, and SpaceEvenly gives four gaps
// of 37.5. In the baseline case the largest baseline is 15, so the baseline-10 child drops to 5
// and the plain 12 high leaf to 15 - 12 = 3.
const FlexCase kFlexCases[] = {
    {"expand 1 and 2 share the row 1:2",
     row(),
     kTight300x100,
     {flexLeaf(0, 20, 1), flexLeaf(0, 20, 2)},
     {300, 100},
     {{0, 40, 100, 20}, {100, 40, 200, 20}}},
    {"flex shares what the inflexible child and spacing leave",
     row(Start, CrossAxisAlignment::Start, 10),
     kTight300x100,
     {leaf(40, 20), flexLeaf(0, 20, 1), flexLeaf(0, 20, 2)},
     {300, 100},
     {{0, 0, 40, 20}, {50, 0, 80, 20}, {140, 0, 160, 20}}},
    {"loose flex keeps its own smaller size",
     row(Start, CrossAxisAlignment::Start),
     kTight300x100,
     {flexLeaf(30, 20, 1, FlexFit::Loose), leaf(50, 20)},
     {300, 100},
     {{0, 0, 30, 20}, {30, 0, 50, 20}}},
    {"loose flex is capped at its share",
     row(Start, CrossAxisAlignment::Start),
     kTight300x100,
     {flexLeaf(500, 20, 1, FlexFit::Loose), flexLeaf(500, 20, 1, FlexFit::Loose)},
     {300, 100},
     {{0, 0, 150, 20}, {150, 0, 150, 20}}},
    {"tight row takes only its children and spacing",
     with(row(Start, CrossAxisAlignment::Start, 10),
          [](auto& s) { s.mainAxisSize = MainAxisSize::Min; }),
     kLoose300x100,
     {leaf(50, 20), leaf(50, 30)},
     {110, 30},
     {{0, 0, 50, 20}, {60, 0, 50, 30}}},
    {"start with spacing",
     row(Start, CrossAxisAlignment::Start, 10),
     kTight300x100,
     {leaf(50, 20), leaf(50, 20), leaf(50, 20)},
     {300, 100},
     {{0, 0, 50, 20}, {60, 0, 50, 20}, {120, 0, 50, 20}}},
    {"end with spacing",
     row(MainAxisAlignment::End, CrossAxisAlignment::Start, 10),
     kTight300x100,
     {leaf(50, 20), leaf(50, 20), leaf(50, 20)},
     {300, 100},
     {{130, 0, 50, 20}, {190, 0, 50, 20}, {250, 0, 50, 20}}},
    {"center with spacing",
     row(MainAxisAlignment::Center, CrossAxisAlignment::Start, 10),
     kTight300x100,
     {leaf(50, 20), leaf(50, 20), leaf(50, 20)},
     {300, 100},
     {{65, 0, 50, 20}, {125, 0, 50, 20}, {185, 0, 50, 20}}},
    {"space between",
     row(MainAxisAlignment::SpaceBetween, CrossAxisAlignment::Start),
     kTight300x100,
     {leaf(50, 20), leaf(50, 20), leaf(50, 20)},
     {300, 100},
     {{0, 0, 50, 20}, {125, 0, 50, 20}, {250, 0, 50, 20}}},
    {"space between adds to spacing",
     row(MainAxisAlignment::SpaceBetween, CrossAxisAlignment::Start, 10),
     kTight300x100,
     {leaf(50, 20), leaf(50, 20), leaf(50, 20)},
     {300, 100},
     {{0, 0, 50, 20}, {125, 0, 50, 20}, {250, 0, 50, 20}}},
    {"space around",
     row(MainAxisAlignment::SpaceAround, CrossAxisAlignment::Start),
     kTight300x100,
     {leaf(50, 20), leaf(50, 20), leaf(50, 20)},
     {300, 100},
     {{25, 0, 50, 20}, {125, 0, 50, 20}, {225, 0, 50, 20}}},
    {"space evenly",
     row(MainAxisAlignment::SpaceEvenly, CrossAxisAlignment::Start),
     kTight300x100,
     {leaf(50, 20), leaf(50, 20), leaf(50, 20)},
     {300, 100},
     {{37.5, 0, 50, 20}, {125, 0, 50, 20}, {212.5, 0, 50, 20}}},
    {"space between with one child starts it",
     row(MainAxisAlignment::SpaceBetween),
     kTight300x100,
     {leaf(50, 20)},
     {300, 100},
     {{0, 40, 50, 20}}},
    {"cross end",
     row(Start, CrossAxisAlignment::End),
     kTight300x100,
     {leaf(50, 20)},
     {300, 100},
     {{0, 80, 50, 20}}},
    {"stretch fills the cross axis",
     row(Start, CrossAxisAlignment::Stretch),
     kTight300x100,
     {leaf(50, 20), flexLeaf(0, 10, 1)},
     {300, 100},
     {{0, 0, 50, 100}, {50, 0, 250, 100}}},
    {"baseline lines up the baselines",
     row(Start, CrossAxisAlignment::Baseline),
     kLoose300x100,
     {baselineLeaf(50, 20, 15), baselineLeaf(50, 40, 10), leaf(50, 12)},
     {300, 45},
     {{0, 0, 50, 20}, {50, 5, 50, 40}, {100, 3, 50, 12}}},
    {"right-to-left row starts at the right",
     with(row(Start, CrossAxisAlignment::Start, 10),
          [](auto& s) { s.textDirection = TextDirection::RightToLeft; }),
     kTight300x100,
     {leaf(50, 20), leaf(40, 20)},
     {300, 100},
     {{250, 0, 50, 20}, {200, 0, 40, 20}}},
    {"column with spacing, cross start",
     column(Start, CrossAxisAlignment::Start, 5),
     BoxConstraints::tight({100, 300}),
     {leaf(50, 20), leaf(30, 40)},
     {100, 300},
     {{0, 0, 50, 20}, {0, 25, 30, 40}}},
    {"column cross start in right-to-left is the right edge",
     with(column(), [](auto& s) { s.textDirection = TextDirection::RightToLeft; }),
     BoxConstraints::tight({100, 300}),
     {leaf(50, 20)},
     {100, 300},
     {{50, 0, 50, 20}}},
    {"column laid out upwards",
     with(column(), [](auto& s) { s.verticalDirection = VerticalDirection::Up; }),
     BoxConstraints::tight({100, 300}),
     {leaf(50, 20), leaf(50, 30)},
     {100, 300},
     {{0, 280, 50, 20}, {0, 250, 50, 30}}},
    {"expanded children of a column share its height",
     column(Start, CrossAxisAlignment::Stretch),
     BoxConstraints::tight({100, 300}),
     {flexLeaf(0, 0, 1), flexLeaf(0, 0, 2)},
     {100, 300},
     {{0, 0, 100, 100}, {0, 100, 100, 200}}},
    {"unbounded main axis with max size takes the children's extent",
     row(Start, CrossAxisAlignment::Start),
     BoxConstraints{0, kUnbounded, 0, 100},
     {leaf(50, 20), leaf(70, 10)},
     {120, 20},
     {{0, 0, 50, 20}, {50, 0, 70, 10}}},
};

TEST(FlexLayout, PlacesChildrenByTheTable) {
    // Both template arguments are spelled out because the array is passed as a std::span, from
    // which they cannot be deduced.
    expectLayoutCases<FlexLayout, FlexSettings>(kFlexCases);
}

// Three 150 wide children need 450 in a 300 row. The parent keeps its tight size, reports 150 of
// overflow and still places the last child at 300, outside its own box.
TEST(FlexLayout, ReportsOverflowAndKeepsTheConstraints) {
    TestTree<FlexLayout> tree({leaf(150, 20), leaf(150, 20), leaf(150, 20)});
    EXPECT_EQ(tree.parent.layout(kTight300x100), QSizeF(300, 100));
    EXPECT_DOUBLE_EQ(tree.parent.overflow(), 150);
    EXPECT_EQ(tree.childRects().back().x(), 300);
}

// A layout that must fail: the kind of error expected and the rectangles the children still get.
struct FlexErrorCase {
    const char* name;
    FlexSettings settings;
    BoxConstraints constraints;
    std::vector<LeafSpec> children;
    LayoutErrorKind kind;
    std::vector<QRectF> fallbackRects;
};

// In each case the children fall back to their own preferred sizes, laid end to end, instead of
// expanding or stretching.
const FlexErrorCase kFlexErrorCases[] = {
    {"expanded child in a row of unbounded width",
     row(Start, CrossAxisAlignment::Start),
     BoxConstraints{0, kUnbounded, 0, 100},
     {leaf(50, 20), flexLeaf(30, 20, 1)},
     LayoutErrorKind::UnboundedFlex,
     {{0, 0, 50, 20}, {50, 0, 30, 20}}},
    {"expanded child in a column of unbounded height",
     column(),
     BoxConstraints{0, 100, 0, kUnbounded},
     {flexLeaf(30, 20, 2, FlexFit::Loose)},
     LayoutErrorKind::UnboundedFlex,
     {{0, 0, 30, 20}}},
    {"stretch across an unbounded height",
     row(Start, CrossAxisAlignment::Stretch),
     BoxConstraints{0, 300, 0, kUnbounded},
     {leaf(50, 20), leaf(50, 30)},
     LayoutErrorKind::UnboundedFill,
     {{0, 0, 50, 20}, {50, 0, 50, 30}}},
};

TEST(FlexLayout, UnboundedAxesGiveAnErrorAndAFallbackLayout) {
    for (const FlexErrorCase& testCase : kFlexErrorCases) {
        SCOPED_TRACE(testCase.name);
        TestTree<FlexLayout> tree(testCase.children);
        tree.parent.setSettings(testCase.settings);
        // The returned size is not checked here, only the recorded error and the child rectangles.
        tree.parent.layout(testCase.constraints);
        // ASSERT ends the test on a missing error, because the next lines dereference it.
        ASSERT_TRUE(tree.parent.layoutError().has_value());
        EXPECT_EQ(tree.parent.layoutError()->kind, testCase.kind);
        EXPECT_FALSE(tree.parent.layoutError()->message.isEmpty());
        EXPECT_EQ(tree.childRects(), testCase.fallbackRects);
    }
}

// Laying out the same tree again under bounded constraints must drop the error and give the
// flexible leaf the full 300.
TEST(FlexLayout, ErrorClearsOnceTheConstraintsAreBounded) {
    TestTree<FlexLayout> tree({flexLeaf(0, 20, 1)});
    tree.parent.layout(BoxConstraints{0, kUnbounded, 0, 100});
    ASSERT_TRUE(tree.parent.layoutError().has_value());
    tree.parent.layout(kTight300x100);
    EXPECT_FALSE(tree.parent.layoutError().has_value());
    EXPECT_EQ(tree.leaves[0]->size().width(), 300);
}

TEST(FlexLayout, IntrinsicWidthsScaleFlexibleChildrenToTheirFactor) {
    // Per flex unit, the two flexible children want 30 / 1 = 30 and 40 / 2 = 20.
    TestTree<FlexLayout> tree({leaf(50, 20), flexLeaf(30, 10, 1), flexLeaf(40, 60, 2)});
    tree.parent.setSettings(row(Start, CrossAxisAlignment::Center, 10));
    // The largest width per flex unit (30) times the total flex (3), plus 50 and two gaps.
    EXPECT_DOUBLE_EQ(tree.parent.maxIntrinsicWidth(kUnbounded), 30 * 3 + 50 + 20);
    // The minimum height for a width of 300 is the tallest child, 60.
    EXPECT_DOUBLE_EQ(tree.parent.minIntrinsicHeight(300), 60);
}

TEST(FlexLayout, RowBaselineIsTheHighestChildBaseline) {
    TestTree<FlexLayout> tree({baselineLeaf(50, 20, 15), baselineLeaf(50, 40, 30)});
    tree.parent.setSettings(row(Start, CrossAxisAlignment::End));
    tree.parent.layout(kLoose300x100);
    // Children end at 40: the first sits at 20 with its baseline at 35, the second at 30.
    EXPECT_EQ(tree.parent.baseline(), std::optional<double>(30));
}

}  // namespace
