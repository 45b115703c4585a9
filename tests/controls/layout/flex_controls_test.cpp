/*
 * Checks how rows, columns and stacks lay out their children and how build failures stay confined.
 * The tests cover expand factors, main-axis alignment, tight sizing, placement by edges, error
 * boxes for bad types, attributes or placement, item reuse across a batch, and deferred building
 * of hidden children. The helpers build the page JSON, and errorBox tells an ErrorItem apart from
 * a normally built item.
 */
#include <gtest/gtest.h>

#include "support/control_fixture.h"
#include "controls/core/error_item.h"

namespace {

// A child of fixed size: a row sized by its "width" and "height".
QString box(const QString& id, const QString& parent, const QString& extra = {}) {
    // The id and parent fill %1 and %2, and the width is always 50. Any extra attributes are
    // appended after a comma; an empty extra adds nothing.
    return QStringLiteral(R"({"i":"%1","p":"%2","t":"row","c":[],"width":"%3","height":"20"%4})")
        .arg(id, parent, QStringLiteral("50"), extra.isEmpty() ? QString() : "," + extra);
}

QString page(const QString& controls) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},%1])").arg(controls);
}

// dynamic_cast gives nullptr both for an item of another type and for a null item, so tests can
// compare the result against nullptr directly.
ErrorItem* errorBox(QQuickItem* item) {
    return dynamic_cast<ErrorItem*>(item);
}

}  // namespace

// With spacing 0, the full 900 is shared 1 : 2, giving 300 and 600, and b starts where a ends.
TEST(FlexControls, ExpandFactorsShareTheFreeSpace) {
    MountedTree tree(page(QStringLiteral(R"({"i":"root","p":"page","t":"row","c":["a","b"],"spacing":"0"},
        {"i":"a","p":"root","t":"row","height":"10","expand":"1"},
        {"i":"b","p":"root","t":"row","height":"10","expand":"2"})")),
                     "root", {900, 100});
    EXPECT_DOUBLE_EQ(tree.rect("a").width(), 300);
    EXPECT_DOUBLE_EQ(tree.rect("b").width(), 600);
    EXPECT_DOUBLE_EQ(tree.rect("b").x(), 300);
}

TEST(FlexControls, MainAxisAlignmentsAndSpacing) {
    struct Case {
        const char* alignment;
        double expectedX[3];
    };
    // Three 50-wide children, spacing 10, in a 400-wide row: 170 of free space.
    const Case cases[] = {
        {"start", {0, 60, 120}},
        {"end", {230, 290, 350}},
        {"center", {115, 175, 235}},
        {"spaceBetween", {0, 175, 350}},
        {"spaceAround", {170.0 / 6, 50 + 10 + 170.0 / 2, 350 - 170.0 / 6}},
        {"spaceEvenly", {42.5, 142.5, 242.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        MountedTree tree(
            page(QStringLiteral(R"({"i":"root","p":"page","t":"row","c":["a","b","c"],"alignment":"%1"},%2,%3,%4)")
                     .arg(QLatin1String(c.alignment), box("a", "root"), box("b", "root"),
                          box("c", "root"))),
            "root", {400, 100});
        // spaceBetween/Around/Evenly add the spacing to their own gaps.
        const double spacing = 10;
        double expected[3] = {c.expectedX[0], c.expectedX[1], c.expectedX[2]};
        if (QLatin1String(c.alignment) == QLatin1String("spaceAround")) {
            // Free space is 400 − 3 × 50 − 2 × 10 = 230. spaceAround puts free / 3 around each
            // child, half of it at each end: a at 230 / 6 ≈ 38.33, b at 38.33 + 50 + 76.67 + 10 =
            // 175, and c at about 311.67.
            const double free = 400 - 150 - 2 * spacing;
            expected[0] = free / 6;
            expected[1] = expected[0] + 50 + free / 3 + spacing;
            expected[2] = expected[1] + 50 + free / 3 + spacing;
        } else if (QLatin1String(c.alignment) == QLatin1String("spaceEvenly")) {
            // spaceEvenly splits 230 into four equal gaps of 57.5, so a is at 57.5, b at 175 and c
            // at 292.5.
            const double free = 400 - 150 - 2 * spacing;
            expected[0] = free / 4;
            expected[1] = expected[0] + 50 + free / 4 + spacing;
            expected[2] = expected[1] + 50 + free / 4 + spacing;
        } else if (QLatin1String(c.alignment) == QLatin1String("spaceBetween")) {
            // spaceBetween splits 230 into two gaps of 115 plus the spacing, so b is at 50 + 115 +
            // 10 = 175. a at 0 and c at 350 come from the table.
            expected[1] = 175;
        }
        EXPECT_NEAR(tree.rect("a").x(), expected[0], 0.01);
        EXPECT_NEAR(tree.rect("b").x(), expected[1], 0.01);
        EXPECT_NEAR(tree.rect("c").x(), expected[2], 0.01);
    }
}

TEST(FlexControls, TightRowIsOnlyAsWideAsItsChildren) {
    MountedTree tree(page(QStringLiteral(R"({"i":"root","p":"page","t":"column","c":["r"]},
        {"i":"r","p":"root","t":"row","c":["a","b"],"tight":"true"},%1,%2)")
                              .arg(box("a", "r"), box("b", "r"))),
                     "root", {800, 200});
    // Two 50-wide boxes with a 10 gap give 110; without tight the row takes the full 800 of the
    // column.
    EXPECT_DOUBLE_EQ(tree.rect("r").width(), 110);
    tree.setAttrs("r", R"({"tight":"false"})");
    EXPECT_DOUBLE_EQ(tree.rect("r").width(), 800);
}

TEST(FlexControls, PositionedChildOutsideAStackShowsTheErrorBox) {
    MountedTree tree(page(QStringLiteral(R"({"i":"root","p":"page","t":"row","c":["a","b"]},%1,%2)")
                              .arg(box("a", "root", R"("left":"10")"), box("b", "root"))),
                     "root");
    // The misplaced child is replaced by an ErrorItem whose message names its type.
    ErrorItem* error = errorBox(tree.item("a"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message(), "Error displaying row");
    EXPECT_EQ(error->description(),
              "Control can be positioned absolutely with \"left\", \"top\", \"right\" and "
              "\"bottom\" properties inside Stack control only.");
    // The sibling is unaffected.
    EXPECT_EQ(errorBox(tree.item("b")), nullptr);
    EXPECT_DOUBLE_EQ(tree.rect("b").width(), 50);
}

TEST(FlexControls, PositionedChildOfAStackIsPlacedByItsEdges) {
    MountedTree tree(page(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["a","b"]},%1,%2)")
                              .arg(box("a", "root", R"("left":"10","top":"15")"),
                                   box("b", "root", R"("right":"0","bottom":"0")"))),
                     "root", {400, 300});
    EXPECT_EQ(tree.rect("a").topLeft(), QPointF(10, 15));
    // b has right and bottom of 0 in a 400 × 300 stack, so its 50 × 20 box starts at (350, 280).
    EXPECT_EQ(tree.rect("b").topLeft(), QPointF(350, 280));
}

TEST(FlexControls, TypesAreMatchedInAnyCaseAndUnknownTypesAreReportedInLowerCase) {
    MountedTree tree(page(QStringLiteral(R"({"i":"root","p":"page","t":"ROW","c":["a","b"]},
        {"i":"a","p":"root","t":"FancyWidget"},%1)")
                              .arg(box("b", "root"))),
                     "root");
    // The type "ROW" builds a real row. The unknown type yields an error item whose message gives
    // it in lower case, and nothing is sent to the backend.
    EXPECT_EQ(errorBox(tree.item("root")), nullptr);
    ErrorItem* error = errorBox(tree.item("a"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message(), "Unknown control: fancywidget");
    EXPECT_TRUE(tree.backend.events.empty());
}

TEST(FlexControls, MalformedAttributeJsonBreaksOnlyItsControl) {
    MountedTree tree(page(QStringLiteral(R"({"i":"root","p":"page","t":"row","c":["a","b"]},%1,%2)")
                              .arg(box("a", "root", R"("rotate":"{not json")"), box("b", "root"))),
                     "root");
    // The unparsable rotate value turns only a into an error box; its sibling and its parent build
    // normally.
    EXPECT_NE(errorBox(tree.item("a")), nullptr);
    EXPECT_EQ(errorBox(tree.item("b")), nullptr);
    EXPECT_EQ(errorBox(tree.item("root")), nullptr);
    // The next change builds it again.
    tree.setAttrs("a", R"({"rotate":"0.5"})");
    EXPECT_EQ(errorBox(tree.item("a")), nullptr);
    EXPECT_DOUBLE_EQ(tree.rect("a").width() > 0, true);
}

TEST(FlexControls, ChildrenKeepTheirItemsWhenTheyMoveAndOnlyChangedControlsRebuild) {
    MountedTree tree(page(QStringLiteral(R"({"i":"root","p":"page","t":"row","c":["a","b","c"],"spacing":"0"},%1,%2,%3)")
                              .arg(box("a", "root"), box("b", "root"), box("c", "root"))),
                     "root");
    // The pointers are saved before the batch, so equality afterwards shows that the same items
    // were kept.
    QQuickItem* a = tree.item("a");
    QQuickItem* c = tree.item("c");
    // One batch moves "a" behind "c" and removes "b": the parent sees only the final order.
    tree.apply(QStringLiteral(R"({"action":"pageControlsBatch","payload":[
        {"action":"removeControl","payload":{"ids":["a","b"]}},
        {"action":"addPageControls","payload":{"controls":[%1],"trimIDs":[]}}]})")
                   .arg(box("a", "root")));
    // After the batch the order is c, a, with b gone. With the row's spacing at 0, c starts at 0
    // and a at 50.
    EXPECT_EQ(tree.item("a"), a);
    EXPECT_EQ(tree.item("c"), c);
    EXPECT_EQ(tree.rect("c").x(), 0);
    EXPECT_EQ(tree.rect("a").x(), 50);
}

TEST(FlexControls, HiddenChildrenAreNotBuiltUntilTheyBecomeVisible) {
    MountedTree tree(page(QStringLiteral(R"({"i":"root","p":"page","t":"row","c":["a","b"],"spacing":"0"},%1,%2)")
                              .arg(box("a", "root"), box("b", "root", R"("visible":"false")"))),
                     "root");
    // No item exists for a child built with visible false.
    EXPECT_EQ(tree.item("b"), nullptr);
    tree.setAttrs("b", R"({"visible":"true"})");
    ASSERT_NE(tree.item("b"), nullptr);
    EXPECT_EQ(tree.rect("b").x(), 50);
}
