/*
 * Checks the wrap layout, which places children along a main axis and starts a new run when the
 * next child plus spacing would pass the main-axis limit. It then aligns children within each run
 * and aligns the runs along the cross axis. A table drives one TestTree per row and compares the
 * size, the run count and the child rectangles. A second test checks intrinsic sizes, where the
 * height depends on how many runs a given width produces.
 */
#include "layout/wrap_layout.h"

#include <gtest/gtest.h>

#include "layout/layout_test_tree.h"

namespace {

// Spacing goes between children in a run and runSpacing goes between runs. The worked numbers in
// the table assume the defaults of 10 and 5.
WrapSettings wrap(double spacing = 10, double runSpacing = 5) {
    WrapSettings settings;
    settings.spacing = spacing;
    settings.runSpacing = runSpacing;
    return settings;
}

struct WrapCase {
    const char* name;
    WrapSettings settings;
    BoxConstraints constraints;
    std::vector<LeafSpec> children;
    QSizeF size;
    // This is the expected value of runCount() after layout.
    int runs;
    std::vector<QRectF> rects;
};

const std::vector<LeafSpec> kFive40x10 = {leaf(40, 10), leaf(40, 10), leaf(40, 10), leaf(40, 10),
                                          leaf(40, 10)};
const auto kLoose100 = BoxConstraints::loose({100, 100});
const auto kTight100 = BoxConstraints::tight({100, 100});

// First row: 40 + 10 + 40 = 90 fits in 100, but a third child would need 140, so the runs hold 2,
// 2 and 1 children and the height is 3 × 10 + 2 × 5 = 40. Centre: the first run leaves 10 free,
// split 5 on each side. Right to left: the first child sits at 100 - 40 = 60 and the next at 60 -
// 10 - 40 = 10. Run end: 40 of runs in 100 start at 60. Space evenly: 60 free over three gaps
// gives 20 each. Vertical: columns of 10 and 20 plus 5 of spacing give 35.
const WrapCase kWrapCases[] = {
    {"runs break before the limit, with spacing and run spacing",
     wrap(),
     kLoose100,
     kFive40x10,
     {90, 40},
     3,
     {{0, 0, 40, 10}, {50, 0, 40, 10}, {0, 15, 40, 10}, {50, 15, 40, 10}, {0, 30, 40, 10}}},
    {"a child that just fits stays in the run",
     wrap(20),
     kLoose100,
     {leaf(40, 10), leaf(40, 10)},
     {100, 10},
     1,
     {{0, 0, 40, 10}, {60, 0, 40, 10}}},
    {"center alignment within each run",
     with(wrap(), [](auto& s) { s.alignment = MainAxisAlignment::Center; }),
     kTight100,
     {leaf(40, 10), leaf(40, 10), leaf(40, 10)},
     {100, 100},
     2,
     {{5, 0, 40, 10}, {55, 0, 40, 10}, {30, 15, 40, 10}}},
    {"space between within each run",
     with(wrap(0, 0), [](auto& s) { s.alignment = MainAxisAlignment::SpaceBetween; }),
     kTight100,
     {leaf(30, 10), leaf(30, 10), leaf(30, 10), leaf(30, 10)},
     {100, 100},
     2,
     {{0, 0, 30, 10}, {35, 0, 30, 10}, {70, 0, 30, 10}, {0, 10, 30, 10}}},
    {"run alignment end",
     with(wrap(), [](auto& s) { s.runAlignment = MainAxisAlignment::End; }),
     kTight100,
     kFive40x10,
     {100, 100},
     3,
     {{0, 60, 40, 10}, {50, 60, 40, 10}, {0, 75, 40, 10}, {50, 75, 40, 10}, {0, 90, 40, 10}}},
    {"run alignment space evenly",
     with(wrap(0, 0), [](auto& s) { s.runAlignment = MainAxisAlignment::SpaceEvenly; }),
     kTight100,
     {leaf(60, 20), leaf(60, 20)},
     {100, 100},
     2,
     {{0, 20, 60, 20}, {0, 60, 60, 20}}},
    {"cross alignment center within a run",
     with(wrap(), [](auto& s) { s.crossAxisAlignment = WrapCrossAlignment::Center; }),
     kLoose100,
     {leaf(40, 10), leaf(40, 30)},
     {90, 30},
     1,
     {{0, 10, 40, 10}, {50, 0, 40, 30}}},
    {"cross alignment end within a run",
     with(wrap(), [](auto& s) { s.crossAxisAlignment = WrapCrossAlignment::End; }),
     kLoose100,
     {leaf(40, 10), leaf(40, 30)},
     {90, 30},
     1,
     {{0, 20, 40, 10}, {50, 0, 40, 30}}},
    {"right-to-left runs start at the right",
     with(wrap(), [](auto& s) { s.textDirection = TextDirection::RightToLeft; }),
     kTight100,
     {leaf(40, 10), leaf(40, 10), leaf(40, 10)},
     {100, 100},
     2,
     {{60, 0, 40, 10}, {10, 0, 40, 10}, {60, 15, 40, 10}}},
    {"vertical runs form columns",
     with(wrap(), [](auto& s) { s.direction = Axis::Vertical; }),
     kLoose100,
     {leaf(10, 40), leaf(10, 40), leaf(20, 40)},
     {35, 90},
     2,
     {{0, 0, 10, 40}, {0, 50, 10, 40}, {15, 0, 20, 40}}},
    {"an unbounded main axis makes one run",
     wrap(),
     BoxConstraints::unbounded(),
     kFive40x10,
     {240, 10},
     1,
     {{0, 0, 40, 10}, {50, 0, 40, 10}, {100, 0, 40, 10}, {150, 0, 40, 10}, {200, 0, 40, 10}}},
    {"a child wider than the limit gets a run of its own, capped",
     wrap(),
     kLoose100,
     {leaf(40, 10), leaf(150, 10)},
     {100, 25},
     2,
     {{0, 0, 40, 10}, {0, 15, 100, 10}}},
};

TEST(WrapLayout, PlacesChildrenInRunsByTheTable) {
    for (const WrapCase& testCase : kWrapCases) {
        // This names the failing row in the output, because every row runs in one loop.
        SCOPED_TRACE(testCase.name);
        // A fresh tree for each row keeps one row's layout state from carrying into the next.
        TestTree<WrapLayout> tree(testCase.children);
        tree.parent.setSettings(testCase.settings);
        EXPECT_EQ(tree.parent.layout(testCase.constraints), testCase.size);
        EXPECT_EQ(tree.parent.runCount(), testCase.runs);
        EXPECT_EQ(tree.childRects(), testCase.rects);
    }
}

TEST(WrapLayout, IntrinsicHeightFollowsTheRunsAtAWidth) {
    TestTree<WrapLayout> tree(kFive40x10);
    tree.parent.setSettings(wrap());
    // The minimum is the widest single child, since any width of at least 40 can hold each child
    // in a run of its own. The maximum is all five children in one run.
    EXPECT_DOUBLE_EQ(tree.parent.minIntrinsicWidth(kUnbounded), 40);
    EXPECT_DOUBLE_EQ(tree.parent.maxIntrinsicWidth(kUnbounded), 5 * 40 + 4 * 10);
    // At width 100 the children fall into three runs. When the width is unbounded they share one
    // run, and the height is one child's height.
    EXPECT_DOUBLE_EQ(tree.parent.maxIntrinsicHeight(100), 3 * 10 + 2 * 5);
    EXPECT_DOUBLE_EQ(tree.parent.maxIntrinsicHeight(kUnbounded), 10);
}

}  // namespace
