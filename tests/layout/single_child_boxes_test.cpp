// The single-child boxes a container and the common wrappers are made of.
#include <gtest/gtest.h>

#include "layout/align_box.h"
#include "layout/aspect_ratio_box.h"
#include "layout/constrained_box.h"
#include "layout/padding_box.h"
#include "layout/layout_test_tree.h"

namespace {

// One layout of a box: the incoming constraints, the expected box size and the child's expected
// rectangle.
struct BoxCase {
    const char* name;
    BoxConstraints constraints;
    QSizeF size;
    QRectF child;
};

// The child is inserted once, and the cases then run in order on the same box, each laying it out
// again with new constraints.
template <typename Box>
void expectCases(Box& box, SizedLeaf& child, std::initializer_list<BoxCase> cases) {
    box.insertChild(&child);
    for (const BoxCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(box.layout(testCase.constraints), testCase.size);
        EXPECT_EQ(QRectF(child.offset(), child.size()), testCase.child);
    }
}

TEST(PaddingBox, InsetsTheChild) {
    PaddingBox box;
    // Left 10, top 5, right 20, bottom 15: the box adds 30 x 20 to the 50 x 30 child, and a tight
    // 60 x 40 leaves the child 30 x 20.
    box.setPadding(QMarginsF(10, 5, 20, 15));
    SizedLeaf child({50, 30});
    expectCases(
        box, child,
        {{"loose", BoxConstraints::loose({300, 300}), {80, 50}, {10, 5, 50, 30}},
         {"tight squeezes the child", BoxConstraints::tight({60, 40}), {60, 40}, {10, 5, 30, 20}},
         {"unbounded", BoxConstraints::unbounded(), {80, 50}, {10, 5, 50, 30}}});
    EXPECT_DOUBLE_EQ(box.maxIntrinsicWidth(kUnbounded), 80);
}

TEST(AlignBox, FillsBoundedAxesAndWrapsUnboundedOnes) {
    AlignBox box;
    // Alignment {1, 1} is the bottom right corner, so the child lands at 200 - 50 = 150 and 100 -
    // 30 = 70.
    box.setSettings({Alignment{1, 1}, std::nullopt, std::nullopt, TextDirection::LeftToRight});
    SizedLeaf child({50, 30});
    expectCases(box, child,
                {{"bounded: fills, child at the bottom right",
                  BoxConstraints::tight({200, 100}),
                  {200, 100},
                  {150, 70, 50, 30}},
                 {"unbounded height wraps the child",
                  BoxConstraints{0, 200, 0, kUnbounded},
                  {200, 30},
                  {150, 0, 50, 30}}});
}

TEST(AlignBox, FactorsScaleTheChildExtent) {
    AlignBox box;
    // Factors 2 and 1.5 make the box 100 x 45. Centring gives offsets 25 and 7.5, and the baseline
    // is the child's 20 plus 7.5.
    box.setSettings({Alignment::center(), 2.0, 1.5, TextDirection::LeftToRight});
    SizedLeaf child({50, 30}, 20.0);
    expectCases(box, child,
                {{"factors", BoxConstraints::loose({300, 300}), {100, 45}, {25, 7.5, 50, 30}}});
    EXPECT_EQ(box.baseline(), std::optional<double>(27.5));
}

TEST(ConstrainedBox, ExtraLimitsStayWithinTheIncomingOnes) {
    ConstrainedBox box;
    // Only the width is tightened, to 100. A loose parent lets that through, and a tight 80 x 80
    // parent overrides both axes.
    box.setExtraConstraints(BoxConstraints::tightFor(100, std::nullopt));
    SizedLeaf child({50, 30});
    expectCases(
        box, child,
        {{"width 100 from a loose parent",
          BoxConstraints::loose({300, 300}),
          {100, 30},
          {0, 0, 100, 30}},
         {"a tight parent wins", BoxConstraints::tight({80, 80}), {80, 80}, {0, 0, 80, 80}}});
    EXPECT_DOUBLE_EQ(box.minIntrinsicWidth(kUnbounded), 100);
}

TEST(AspectRatioBox, KeepsTheRatioWithinTheConstraints) {
    AspectRatioBox box;
    // Width over height is 2: a width of 300 gives a height of 150, and when a height limit of 100
    // cuts that, the width drops to 200.
    box.setAspectRatio(2);
    SizedLeaf child({10, 10});
    expectCases(
        box, child,
        {{"width-led", BoxConstraints::loose({300, 300}), {300, 150}, {0, 0, 300, 150}},
         {"height-limited", BoxConstraints::loose({300, 100}), {200, 100}, {0, 0, 200, 100}},
         {"unbounded width, height-led",
          BoxConstraints{0, kUnbounded, 0, 50},
          {100, 50},
          {0, 0, 100, 50}}});
}

TEST(AspectRatioBox, UnboundedOnBothAxesIsAnError) {
    AspectRatioBox box;
    box.setAspectRatio(2);
    EXPECT_EQ(box.layout(BoxConstraints::unbounded()), QSizeF(0, 0));
    ASSERT_TRUE(box.layoutError().has_value());
    EXPECT_EQ(box.layoutError()->kind, LayoutErrorKind::InfiniteSize);
}

TEST(SizedLeaf, FillingAnUnboundedAxisIsAnError) {
    // A kUnbounded preferred width makes the leaf fill the maximum width; with no maximum it gets
    // width 0 and an error instead.
    SizedLeaf fill({kUnbounded, 20});
    EXPECT_EQ(fill.layout(BoxConstraints::loose({300, 300})), QSizeF(300, 20));
    EXPECT_FALSE(fill.layoutError().has_value());
    EXPECT_EQ(fill.layout(BoxConstraints::unbounded()), QSizeF(0, 20));
    ASSERT_TRUE(fill.layoutError().has_value());
    EXPECT_EQ(fill.layoutError()->kind, LayoutErrorKind::InfiniteSize);
}

}  // namespace
