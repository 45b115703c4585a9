#include <gtest/gtest.h>

#include "controls/navigation/drawer_layer_item.h"
#include "support/page_test_support.h"
#include "support/qt_printers.h"

namespace {

// One view with a box of content, a start drawer "d1" with two destinations, and an end
// drawer "d2"; the drawers' extra attributes are given.
QString pageWithDrawers(const QString& startAttrs = {}, const QString& endAttrs = {}) {
    auto extra = [](const QString& attrs) { return attrs.isEmpty() ? QString() : "," + attrs; };
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v1"]},
        {"i":"v1","p":"page","t":"view","c":["box","d1","d2","menu"],"route":"/"},
        {"i":"box","p":"v1","t":"row","c":[],"width":"100","height":"40"},
        {"i":"d1","p":"v1","t":"navigationdrawer","n":"drawer_start","c":["n1","n2"]%1},
        {"i":"n1","p":"d1","t":"navigationdrawerdestination","c":[],"label":"Inbox","icon":"inbox"},
        {"i":"n2","p":"d1","t":"navigationdrawerdestination","c":[],"label":"Sent","icon":"send"},
        {"i":"d2","p":"v1","t":"navigationdrawer","n":"drawer_end","c":[]%2},
        {"i":"menu","p":"v1","t":"navigationdrawer","n":"menu","c":[]}])")
        .arg(extra(startAttrs), extra(endAttrs));
}

DrawerLayerItem* layerOf(MountedTree& tree, const QString& drawerId) {
    QQuickItem* panel = tree.item(drawerId);
    return panel ? dynamic_cast<DrawerLayerItem*>(panel->parentItem()) : nullptr;
}

bool waitForProgress(MountedTree& tree, const QString& drawerId, double progress) {
    return QTest::qWaitFor(
        [&] {
            DrawerLayerItem* layer = layerOf(tree, drawerId);
            return layer != nullptr && layer->progress() == progress;
        },
        10000);
}

int dismissals(const MountedTree& tree, const QString& drawerId) {
    int count = 0;
    for (const RecordingBackend::Event& event : eventsNamed(tree, "dismiss")) {
        count += event.target == drawerId && !event.data ? 1 : 0;
    }
    return count;
}

int closeUpdates(const MountedTree& tree, const QString& drawerId) {
    return static_cast<int>(
        std::count(tree.backend.updates.begin(), tree.backend.updates.end(),
                   RecordingBackend::Event{drawerId, "open", QString("false")}));
}

// The server opens the drawer; once it is in, the user's close comes as `close`. Each close
// records "open" = "false" and sends "dismiss" once; the client's own write of "open" (which
// the session applies to the store) then changes nothing.
void openThenClose(MountedTree& tree, const std::function<void()>& close, int round) {
    tree.setAttrs("d1", R"({"open":"true"})");
    ASSERT_TRUE(waitForProgress(tree, "d1", 1.0));
    tree.host->layoutNow();
    EXPECT_EQ(tree.rect("d1").left(), 0);
    EXPECT_EQ(dismissals(tree, "d1"), round - 1);

    close();
    // A close through the attribute is noticed after the build.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dismissals(tree, "d1") == round; }, 1000));
    EXPECT_EQ(closeUpdates(tree, "d1"), round);
    EXPECT_EQ(dismissals(tree, "d1"), round);
    tree.setAttrs("d1", R"({"open":"false"})");
    ASSERT_TRUE(waitForProgress(tree, "d1", 0.0));
    QTest::qWait(20);
    EXPECT_EQ(dismissals(tree, "d1"), round);
    EXPECT_FALSE(shown(layerOf(tree, "d1")));
}

TEST(ViewDrawers, OpenOpensAndEveryUserCloseIsReportedOnce) {
    MountedTree tree(pageWithDrawers());
    // Closed drawers show nothing; a drawer under another name is content.
    EXPECT_FALSE(shown(layerOf(tree, "d1")));
    EXPECT_FALSE(shown(layerOf(tree, "d2")));
    EXPECT_EQ(layerOf(tree, "menu"), nullptr);
    EXPECT_TRUE(shown(tree.item("menu")));

    openThenClose(
        tree, [&] { pressKey(tree, Qt::Key_Escape); }, 1);
    // A tap on the scrim beside the drawer.
    openThenClose(
        tree,
        [&] {
            QTest::mouseClick(&tree.window, Qt::LeftButton, {}, {780, 300});
        },
        2);
    // The server's own close is answered the same way.
    openThenClose(
        tree, [&] { tree.setAttrs("d1", R"({"open":"false"})"); }, 3);
    // Escape on the root view with no drawer open pops nothing.
    pressKey(tree, Qt::Key_Escape);
    EXPECT_TRUE(eventsNamed(tree, "view_pop").empty());
}

TEST(ViewDrawers, TheEndDrawerComesFromTheEndAndClosesTheStartDrawer) {
    MountedTree tree(pageWithDrawers(R"("open":"true")"));
    ASSERT_TRUE(waitForProgress(tree, "d1", 1.0));
    tree.setAttrs("d2", R"({"open":"true"})");
    ASSERT_TRUE(waitForProgress(tree, "d2", 1.0));
    tree.host->layoutNow();
    EXPECT_EQ(tree.rect("d2").right(), 800);
    // Opening one closes the other, which reports its close.
    ASSERT_TRUE(waitForProgress(tree, "d1", 0.0));
    EXPECT_EQ(dismissals(tree, "d1"), 1);
    EXPECT_EQ(dismissals(tree, "d2"), 0);
}

TEST(ViewDrawers, SelectingADestinationReportsTheIndex) {
    MountedTree tree(pageWithDrawers(R"("open":"true")"));
    ASSERT_TRUE(waitForProgress(tree, "d1", 1.0));
    const QRectF second = tree.rect("n2");
    EXPECT_EQ(second.height(), 56);
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, second.center().toPoint());
    EXPECT_EQ(tree.backend.updates.back(),
              (RecordingBackend::Event{"d1", "selectedIndex", QString("1")}));
    ASSERT_EQ(eventsNamed(tree, "change").size(), 1u);
    EXPECT_EQ(eventsNamed(tree, "change")[0], (RecordingBackend::Event{"d1", "change", "1"}));
    // The server's index is adopted without an event.
    tree.setAttrs("d1", R"({"selectedindex":"0"})");
    EXPECT_EQ(eventsNamed(tree, "change").size(), 1u);
}

}  // namespace
