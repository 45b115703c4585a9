/*
 * Checks the stack layout against a table of cases and a few direct tests. Each case builds a
 * TestTree of fixed-size leaves under a StackLayout, lays it out under given constraints, and
 * compares the parent size and the child rectangles. Children that are not positioned are placed
 * by the alignment, with start and end following the text direction, and they set the stack's
 * size. Positioned children are placed by their edges and do not affect the size. Further tests
 * cover the error for an expand fit on an unbounded axis, relayout after an edge changes, and
 * intrinsics and baseline that ignore positioned children.
 */
#include "layout/stack_layout.h"

#include <gtest/gtest.h>

#include "layout/layout_test_tree.h"

namespace {

// The defaults give the plain case of top-start alignment, loose fit and left to right, so most
// table rows pass only what they vary.
StackSettings stack(Alignment alignment = Alignment::topStart(), StackFit fit = StackFit::Loose,
                    TextDirection direction = TextDirection::LeftToRight) {
    return {alignment, fit, direction};
}

// The last two fields stay empty here. The row written {5, 5, {}, {}, 70, 30} fills them as the
// positioned child's width and height, and the leaf becomes 70x30 instead of 50x40.
PositionedParentData edges(std::optional<double> left, std::optional<double> top,
                           std::optional<double> right, std::optional<double> bottom) {
    return {left, top, right, bottom, std::nullopt, std::nullopt};
}

using StackCase = LayoutCase<StackSettings>;

const auto kLoose300 = BoxConstraints::loose({300, 300});
const auto kTight200 = BoxConstraints::tight({200, 200});

// Each row holds a name, settings, constraints, children, the expected stack size and the expected
// child rects as x, y, width, height. Centre: (200 - 50) / 2 = 75. Right and bottom: x = 200 - 10
// - 50 = 140 and y = 200 - 20 - 40 = 140. Opposite edges: width 200 - 10 - 30 = 160 and height 200
// - 20 - 40 = 140. Passthrough: the minimum width of 120 widens the 50-wide leaf to 120. A centred
// axis without edges: (200 - 40) / 2 = 80.
const StackCase kStackCases[] = {
    {"loose fit takes the largest child",
     stack(),
     kLoose300,
     {leaf(50, 50), leaf(100, 30)},
     {100, 50},
     {{0, 0, 50, 50}, {0, 0, 100, 30}}},
    {"center alignment",
     stack(Alignment::center()),
     kTight200,
     {leaf(50, 50)},
     {200, 200},
     {{75, 75, 50, 50}}},
    {"top-start in right-to-left is the top right",
     stack(Alignment::topStart(), StackFit::Loose, TextDirection::RightToLeft),
     kTight200,
     {leaf(50, 50)},
     {200, 200},
     {{150, 0, 50, 50}}},
    {"top-left stays left in right-to-left",
     stack(Alignment::topLeft(), StackFit::Loose, TextDirection::RightToLeft),
     kTight200,
     {leaf(50, 50)},
     {200, 200},
     {{0, 0, 50, 50}}},
    {"expand fit makes children as large as allowed",
     stack(Alignment::topStart(), StackFit::Expand),
     kLoose300,
     {leaf(50, 50)},
     {300, 300},
     {{0, 0, 300, 300}}},
    {"passthrough hands the constraints on",
     stack(Alignment::topStart(), StackFit::Passthrough),
     BoxConstraints{120, 300, 0, 300},
     {leaf(50, 50)},
     {120, 50},
     {{0, 0, 120, 50}}},
    {"left and top place from the top left",
     stack(),
     kTight200,
     {positionedLeaf(50, 40, edges(10, 20, {}, {}))},
     {200, 200},
     {{10, 20, 50, 40}}},
    {"right and bottom place from the bottom right",
     stack(),
     kTight200,
     {positionedLeaf(50, 40, edges({}, {}, 10, 20))},
     {200, 200},
     {{140, 140, 50, 40}}},
    {"opposite edges fix the extent",
     stack(),
     kTight200,
     {positionedLeaf(50, 40, edges(10, 20, 30, 40))},
     {200, 200},
     {{10, 20, 160, 140}}},
    {"an axis without edges follows the alignment",
     stack(Alignment::center()),
     kTight200,
     {positionedLeaf(50, 40, edges(10, {}, {}, {}))},
     {200, 200},
     {{10, 80, 50, 40}}},
    {"width and height of a positioned child are tight",
     stack(),
     kTight200,
     {positionedLeaf(50, 40, {5, 5, {}, {}, 70, 30})},
     {200, 200},
     {{5, 5, 70, 30}}},
    {"positioned children do not size the stack",
     stack(),
     kLoose300,
     {leaf(60, 60), positionedLeaf(500, 500, edges(0, 0, {}, {}))},
     {60, 60},
     {{0, 0, 60, 60}, {0, 0, 500, 500}}},
    {"only positioned children: the largest bounded size",
     stack(),
     kLoose300,
     {positionedLeaf(50, 40, edges(0, 0, {}, {}))},
     {300, 300},
     {{0, 0, 50, 40}}},
    {"only positioned children, unbounded height: the smallest",
     stack(),
     BoxConstraints{0, 300, 10, kUnbounded},
     {positionedLeaf(50, 40, edges(0, 0, {}, {}))},
     {300, 10},
     {{0, 0, 50, 40}}},
};

TEST(StackLayout, PlacesChildrenByTheTable) {
    expectLayoutCases<StackLayout, StackSettings>(kStackCases);
}

TEST(StackLayout, ExpandFitOnAnUnboundedAxisIsAnErrorAndFitsLoosely) {
    TestTree<StackLayout> tree({leaf(50, 40)});
    tree.parent.setSettings(stack(Alignment::topStart(), StackFit::Expand));
    // The height is unbounded, so the expand fit cannot fill it. Layout still returns the child's
    // own 50x40, as a loose fit would, and records an UnboundedFill error instead of failing.
    EXPECT_EQ(tree.parent.layout(BoxConstraints{0, 300, 0, kUnbounded}), QSizeF(50, 40));
    ASSERT_TRUE(tree.parent.layoutError().has_value());
    EXPECT_EQ(tree.parent.layoutError()->kind, LayoutErrorKind::UnboundedFill);
}

TEST(StackLayout, ChangingAnEdgeRelaysTheStack) {
    TestTree<StackLayout> tree({positionedLeaf(50, 40, edges(10, 10, {}, {}))});
    tree.parent.layout(kTight200);
    // Changing the edges through the leaf must mark the parent for layout, because the stack
    // computes a positioned child's offset, not the leaf.
    tree.leaves[0]->setPositionedData(edges(30, 10, {}, {}));
    EXPECT_TRUE(tree.parent.needsLayout());
    tree.parent.layout(kTight200);
    EXPECT_EQ(tree.leaves[0]->offset(), QPointF(30, 10));
}

TEST(StackLayout, IntrinsicsAndBaselineComeFromChildrenThatAreNotPositioned) {
    TestTree<StackLayout> tree(
        {baselineLeaf(50, 20, 12), positionedLeaf(500, 500, edges(0, 0, {}, {})), leaf(80, 10)});
    tree.parent.setSettings(stack(Alignment::center()));
    // The 80 comes from the 80x10 leaf, because the 500x500 positioned leaf is left out. The
    // height of 20 is the taller of 20 and 10.
    EXPECT_DOUBLE_EQ(tree.parent.maxIntrinsicWidth(kUnbounded), 80);
    EXPECT_DOUBLE_EQ(tree.parent.minIntrinsicHeight(kUnbounded), 20);
    tree.parent.layout(kLoose300);
    // The stack is 80x20; the first child is centred at y 0.
    EXPECT_EQ(tree.parent.baseline(), std::optional<double>(12));
}

}  // namespace
