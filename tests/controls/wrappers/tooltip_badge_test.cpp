/*
 * Tests for the tooltip and badge wrappers around a container. Each test mounts a page tree built
 * from JSON and finds the wrapper layer on the item's first-child chain. The tooltip tests drive
 * the mouse through QTest and wait on the event loop, then check the bubble's message, padding,
 * placement and lifetime. The badge tests check the mark's rectangle in the control's coordinates
 * and the pixels it paints. boxWith fixes the container at (50, 60, 100, 40), so every expected
 * position can be worked out from that rectangle.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "support/control_fixture.h"
#include "support/family_test_support.h"
#include "controls/wrappers/badge_layer.h"
#include "controls/wrappers/tooltip_layer.h"

namespace {

// A 100 x 40 container at (50, 60) of a stack, with extra attributes.
QString boxWith(const QString& attrs) {
    // `%1` is spliced in after the bgcolor pair inside the same object, so `attrs` must begin with
    // a comma, as in `,"tooltip":...`, or be empty.
    return pageWith(QStringLiteral(R"(
        {"i":"root","p":"page","t":"stack","c":["box"]},
        {"i":"box","p":"root","t":"container","left":"50","top":"60","width":"100",
         "height":"40","bgcolor":"#00ff00"%1})")
                        .arg(attrs));
}

// Starts at `item` itself and follows only the first child at each level, returning the first item
// of type Layer. A layer that sits beside that chain is not found, and a leaf ends the walk with
// nullptr.
template <typename Layer>
Layer* findLayer(QQuickItem* item) {
    for (QQuickItem* at = item; at != nullptr;
         at = at->childItems().isEmpty() ? nullptr : at->childItems().front()) {
        if (auto* layer = dynamic_cast<Layer*>(at)) {
            return layer;
        }
    }
    return nullptr;
}

// Polls until `done` or a second has gone by; animations and timers run on the event loop.
template <typename Done>
bool waitFor(Done done) {
    // qWaitFor keeps processing events while it polls and returns false when the second runs out.
    return QTest::qWaitFor(done, 1000);
}

}  // namespace

TEST(Tooltip, HoverShowsTheMessageAndLeavingHidesIt) {
    MountedTree tree(
        boxWith(QStringLiteral(
            R"(,"onhover":"true","tooltip":"{\"message\":\"Hello there\",\"wait_duration\":10,\"exit_duration\":0}")")),
        "root", {400, 300});
    auto* layer = findLayer<TooltipLayer>(tree.item("box"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->bubble(), nullptr);

    // Moving first to (5, 5), outside the box, makes the second move an entry. The box spans x
    // 50..150 and y 60..100, so (100, 80) is its centre.
    QTest::mouseMove(&tree.window, QPoint(5, 5));
    QTest::mouseMove(&tree.window, QPoint(100, 80));
    ASSERT_TRUE(waitFor([&] { return layer->bubble() != nullptr; }));
    TooltipBubble* bubble = layer->bubble();
    EXPECT_EQ(bubble->look().message, QStringLiteral("Hello there"));
    // In the window's overlay, centred under the control: 24 below its centre.
    EXPECT_EQ(bubble->parentItem(), tree.window.contentItem());
    // The control's centre is at y 80, so the bubble's top is expected at 80 + 24 = 104.
    EXPECT_DOUBLE_EQ(bubble->y(), 80 + 24);
    EXPECT_DOUBLE_EQ(bubble->x() + bubble->width() / 2, 100);
    EXPECT_GE(bubble->height(), 24);
    saveScreenshot(tree.window, "tooltip");
    // The control keeps its own hover.
    ASSERT_FALSE(tree.backend.events.empty());
    EXPECT_EQ(tree.backend.events.front().name, QStringLiteral("hover"));

    // (300, 250) lies outside the box. With exit_duration 0 the bubble is expected to go without a
    // fade.
    QTest::mouseMove(&tree.window, QPoint(300, 250));
    EXPECT_TRUE(waitFor([&] { return layer->bubble() == nullptr; }));
}

TEST(Tooltip, TextTooltipWaitsAndAPressDismisses) {
    MountedTree tree(boxWith(QStringLiteral(R"(,"tooltip":"\"Plain\"")")), "root", {400, 300});
    auto* layer = findLayer<TooltipLayer>(tree.item("box"));
    ASSERT_NE(layer, nullptr);
    QTest::mouseMove(&tree.window, QPoint(5, 5));
    QTest::mouseMove(&tree.window, QPoint(100, 80));
    // 300 ms is well short of the 800 ms wait, so no bubble may exist yet.
    QTest::qWait(300);
    EXPECT_EQ(layer->bubble(), nullptr);  // a text tooltip waits 800 ms
    // The timeout is longer than waitFor's one second because the text tooltip needs 800 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return layer->bubble() != nullptr; }, 3000));
    EXPECT_EQ(layer->bubble()->look().message, QStringLiteral("Plain"));
    // A text tooltip has a padding of 4 all round.
    EXPECT_EQ(layer->bubble()->look().padding, (EdgeInsets{4, 4, 4, 4}));
    QTest::mousePress(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
    // Checked without waiting, so the press must remove the bubble synchronously.
    EXPECT_EQ(layer->bubble(), nullptr);
    QTest::mouseRelease(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
}

// The box's bottom is at 260 + 40 = 300, the window's height, so there is no room below it.
TEST(Tooltip, ShowsAboveWhenThereIsNoRoomBelow) {
    MountedTree tree(pageWith(QStringLiteral(R"(
        {"i":"root","p":"page","t":"stack","c":["box"]},
        {"i":"box","p":"root","t":"container","left":"50","top":"260","width":"100","height":"40",
         "tooltip":"{\"message\":\"Low\",\"wait_duration\":0}"})")),
                     "root", {400, 300});
    auto* layer = findLayer<TooltipLayer>(tree.item("box"));
    ASSERT_NE(layer, nullptr);
    QTest::mouseMove(&tree.window, QPoint(5, 5));
    QTest::mouseMove(&tree.window, QPoint(100, 280));
    ASSERT_TRUE(waitFor([&] { return layer->bubble() != nullptr; }));
    // The layout is mirrored: the bubble's bottom edge is 24 above the centre, at 280 - 24 = 256.
    EXPECT_DOUBLE_EQ(layer->bubble()->y() + layer->bubble()->height(), 280 - 24);
}

// "{oops" is not JSON, and "[1]" is JSON but neither a string nor an object. In both cases no
// tooltip layer is built, and the rest of the row still mounts.
TEST(Tooltip, MalformedValueFailsOnlyItsControl) {
    MountedTree tree(pageWith(QStringLiteral(R"(
        {"i":"root","p":"page","t":"row","c":["bad","good"]},
        {"i":"bad","p":"root","t":"container","width":"10","height":"10","tooltip":"{oops"},
        {"i":"good","p":"root","t":"container","width":"10","height":"10","tooltip":"[1]"})")),
                     "root", {400, 300});
    EXPECT_EQ(findLayer<TooltipLayer>(tree.item("bad")), nullptr);
    EXPECT_EQ(findLayer<TooltipLayer>(tree.item("good")), nullptr);
    // A good value builds the control again, with its tooltip.
    tree.setAttrs("bad", R"({"tooltip":"\"fine\""})");
    EXPECT_NE(findLayer<TooltipLayer>(tree.item("bad")), nullptr);
    // Rebuilding with a tooltip keeps the control's own 10 x 10 size.
    EXPECT_EQ(tree.rect("bad").size(), QSizeF(10, 10));
}

// Worked from the 100 x 40 box. The default 6 dot sits at x = 100 - 6 = 94. A size of 10 would
// give x = 90, and the offset of (4, -4) moves it to (94, -4). Alignment (-1, 1) puts it at x 0, y
// = 40 - 6 = 34. The 16-wide label sits at x = 100 - 16 = 84.
TEST(Badge, SitsOnTheTopEndCornerOrWhereAligned) {
    struct Case {
        const char* badge;
        QRectF mark;  // in the control's coordinates
    };
    const Case cases[] = {
        // A dot of 6 in the top right corner.
        {R"({})", {94, 0, 6, 6}},
        // An offset shifts it; a size changes it.
        {R"({\"small_size\":10,\"offset\":{\"x\":4,\"y\":-4}})", {94, -4, 10, 10}},
        // Aligned to the bottom left.
        {R"({\"alignment\":{\"x\":-1,\"y\":1}})", {0, 34, 6, 6}},
        // A label is 16 high and at least 16 wide.
        {R"(\"7\")", {84, 0, 16, 16}},
    };
    for (const Case& c : cases) {
        MountedTree tree(
            boxWith(QStringLiteral(R"(,"badge":"%1")").arg(QString::fromUtf8(c.badge))), "root",
            {400, 300});
        auto* layer = findLayer<BadgeLayer>(tree.item("box"));
        ASSERT_NE(layer, nullptr) << c.badge;
        ASSERT_NE(layer->mark(), nullptr) << c.badge;
        EXPECT_EQ(QRectF(layer->mark()->position(), layer->mark()->size()), c.mark) << c.badge;
        // The badge takes no room.
        EXPECT_EQ(tree.rect("box"), QRectF(50, 60, 100, 40)) << c.badge;
    }
}

TEST(Badge, PaintsOverTheControlAndHidesWithLabelVisible) {
    MountedTree tree(
        boxWith(QStringLiteral(R"(,"badge":"{\"small_size\":10,\"bgcolor\":\"#ff0000\"}")")),
        "root", {400, 300});
    const QImage image = saveScreenshot(tree.window, "badge");
    // The 10 dot covers x 90..100 and y 0..10 in the box, so the box point (95, 5), which is (145,
    // 65) in the window, is its middle.
    EXPECT_EQ(image.pixelColor(50 + 95, 60 + 5), QColor(Qt::red));
    // With label_visible false the layer is kept, but it has no mark.
    tree.setAttrs("box", R"({"badge":"{\"label_visible\":false}"})");
    auto* layer = findLayer<BadgeLayer>(tree.item("box"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->mark(), nullptr);
}
