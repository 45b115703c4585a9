/*
 * Tests snack bars and banners, which show as messages in the window's MessengerLayer rather than
 * as overlay surfaces. The helpers find that layer, wait for its message count, build a snack bar
 * with content "sc", and count "open" = "false" server updates. The tests cover the reset of
 * "open" and expiry after the duration, the action button, swipes, a banner driven only by the
 * server, and the errors for missing parts.
 */
#include <gtest/gtest.h>

#include "controls/core/error_item.h"
#include "controls/overlays/banner_item.h"
#include "controls/overlays/snack_bar_item.h"
#include "items/messenger_layer.h"
#include "overlay_test_support.h"
#include "support/qt_printers.h"

namespace {

// Looks the layer up again on each call. The callers use the result without checking it for null.
MessengerLayer* messenger(MountedTree& tree) {
    return findItem<MessengerLayer>(tree.window.contentItem());
}

// The 6000 ms limit leaves room for a message's display duration to run out.
bool waitForMessages(MountedTree& tree, int count) {
    return QTest::qWaitFor([&] { return messenger(tree)->messageCount() == count; }, 6000);
}

// Like alert() for dialogs, extra attributes land inside the snack bar's own record.
QString snackBar(const QString& attrs) {
    return QStringLiteral(R"({"i":"s","p":"os","t":"snackbar","c":["sc"]%1},
        {"i":"sc","p":"s","t":"text","n":"content","value":"Saved"})")
        .arg(attrs.isEmpty() ? QString() : "," + attrs);
}

// Counts the times "open" = "false" was sent for id. Each hand-over of a snack bar to the
// messenger adds one.
int openWrites(const MountedTree& tree, const QString& id) {
    return int(std::count(tree.backend.serverUpdates.begin(), tree.backend.serverUpdates.end(),
                          RecordingBackend::Event{id, "open", QString("false")}));
}

TEST(OverlayMessages, ASnackBarResetsOpenAtOnceShowsAndLeavesSilently) {
    // A short duration, so the bar expires within waitForMessages.
    MountedTree tree(pageWithOverlays(R"("s")", snackBar(R"("duration":"400")")));
    tree.setAttrs("s", R"({"open":"true"})");
    // Handed to the messenger: "open" is false again while the bar shows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return openWrites(tree, "s") == 1; }, 2000));
    EXPECT_EQ(attrInStore(tree, "s", "open"), QString("false"));
    EXPECT_EQ(messenger(tree)->messageCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventCount(tree, "s", "visible") == 1; }, 2000));
    // Lies along the bottom edge, the whole width.
    tree.host->layoutNow();
    const QRectF bar = tree.rect("sc");
    // A top below 500 keeps the bar in the lower part of the window.
    EXPECT_GT(bar.top(), 500);

    // Open again while it shows: shown again (in place of itself), reset again.
    tree.setAttrs("s", R"({"open":"true"})");
    // The second open is reset and reported just like the first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return openWrites(tree, "s") == 2; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventCount(tree, "s", "visible") == 2; }, 2000));
    // Still one message: the new showing replaced the old one rather than queueing behind it.
    EXPECT_EQ(messenger(tree)->messageCount(), 1);
    // After its duration it goes with no word to the server.
    ASSERT_TRUE(waitForMessages(tree, 0));
    // The only events are the two "visible" ones and the only updates are the two resets. Expiry
    // adds neither.
    EXPECT_EQ(tree.backend.events.size(), 2u);
    EXPECT_EQ(tree.backend.serverUpdates.size(), 2u);
}

TEST(OverlayMessages, TheActionReportsAndTakesTheSnackBarAway) {
    MountedTree tree(pageWithOverlays(R"("s")", snackBar(R"("action":"Undo","open":"true")")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventCount(tree, "s", "visible") == 1; }, 2000));
    auto* bar = findItem<SnackBarItem>(tree.window.contentItem());
    ASSERT_NE(bar, nullptr);
    // The action is the bar's last child item that takes presses: at its right end.
    const QRectF box(bar->mapToScene({0, 0}), bar->QQuickItem::size());
    // Clicks 30 in from the bar's right edge, level with its middle, where the action button sits.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {},
                      QPoint(int(box.right()) - 30, int(box.center().y())));
    EXPECT_EQ(eventCount(tree, "s", "action"), 1);
    // Pressing the action also removes the bar.
    ASSERT_TRUE(waitForMessages(tree, 0));
}

TEST(OverlayMessages, ASwipeInItsDirectionSendsTheSnackBarAway) {
    struct Case {
        const char* direction;
        QPoint swipe;
        bool away;
    };
    // A 400 left swipe in horizontal mode and a 30 down swipe in down mode remove the bar. An
    // upward swipe in down mode, or any swipe with direction "none", leaves it.
    const Case cases[] = {
        {"horizontal", {-400, 0}, true},
        {"down", {0, 30}, true},
        {"down", {0, -30}, false},
        {"none", {0, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        MountedTree tree(pageWithOverlays(
            R"("s")",
            snackBar(QStringLiteral(R"("open":"true","dismissdirection":"%1")").arg(c.direction))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return eventCount(tree, "s", "visible") == 1; }, 2000));
        tree.host->layoutNow();
        // The drag starts 10 above the content's centre, inside the bar.
        const QPoint from = tree.rect("sc").center().toPoint() - QPoint(0, 10);
        QTest::mousePress(&tree.window, Qt::LeftButton, {}, from);
        // Eight moves 10 ms apart, so the swipe is seen as a drag and not a jump.
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(&tree.window, from + c.swipe * step / 8, 10);
        }
        QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, from + c.swipe, 10);
        QTest::qWait(50);
        EXPECT_EQ(messenger(tree)->messageCount(), c.away ? 0 : 1);
    }
}

TEST(OverlayMessages, ABannerShowsAndGoesAsTheServerSaysAndNeverWritesOpen) {
    const QString banner = QStringLiteral(
        R"({"i":"bn","p":"os","t":"banner","c":["bc","ba"]},
        {"i":"bc","p":"bn","t":"text","n":"content","value":"No connection"},
        {"i":"ba","p":"bn","t":"textbutton","n":"action","text":"Retry"})");
    MountedTree tree(pageWithOverlays(R"("bn")", banner));
    tree.setAttrs("bn", R"({"open":"true"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventCount(tree, "bn", "visible") == 1; }, 2000));
    tree.host->layoutNow();
    // Across the top, its one action beside the content.
    EXPECT_EQ(findItem<BannerItem>(tree.window.contentItem())->mapToScene({0, 0}).y(), 0);
    // Centres within 1 apart mean the action sits on the same row as the content.
    EXPECT_NEAR(tree.rect("ba").center().y(), tree.rect("bc").center().y(), 1);
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, tree.rect("ba").center().toPoint());
    EXPECT_EQ(eventCount(tree, "ba", "click"), 1);
    // Only the server's "open" = "false" takes the banner away.
    tree.setAttrs("bn", R"({"open":"false"})");
    ASSERT_TRUE(waitForMessages(tree, 0));
    // The banner wrote nothing back, not even on the close.
    EXPECT_TRUE(tree.backend.updates.empty());
}

TEST(OverlayMessages, AMessageWithoutItsPartsIsAnError) {
    struct Case {
        const char* records;
        const char* message;
    };
    // Each case lacks one part. The third has content but no action, so the error moves on to the
    // actions.
    const Case cases[] = {
        {R"({"i":"m","p":"os","t":"snackbar","open":"true"})",
         "SnackBar.content must be provided and visible"},
        {R"({"i":"m","p":"os","t":"banner","open":"true"})",
         "Banner.content must be provided and visible"},
        {R"({"i":"m","p":"os","t":"banner","open":"true","c":["c"]},
            {"i":"c","p":"m","t":"text","n":"content","value":"x"})",
         "Banner.actions must be provided and at least one action should be visible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MountedTree tree(pageWithOverlays(R"("m")", QString::fromUtf8(c.records)));
        QTest::qWait(30);
        // The control's item was replaced by an error item.
        auto* error = dynamic_cast<ErrorItem*>(tree.item("m"));
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->message(), QString::fromUtf8(c.message));
        // Although "open" was "true", nothing reached the messenger and no event was sent.
        EXPECT_EQ(messenger(tree)->messageCount(), 0);
        EXPECT_TRUE(tree.backend.events.empty());
    }
}

}  // namespace
