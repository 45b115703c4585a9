#include <gtest/gtest.h>

#include "items/drag_handle_item.h"
#include "items/list_reorder.h"
#include "items/virtual_list_item.h"
#include "support/family_test_support.h"
#include "support/page_test_support.h"
#include "support/qt_printers.h"

namespace {

// A page whose view holds one reorderable list, expanded to the window (800 × 600): first the
// `extra` records (a header or a footer), then items "i0".."i<count-1>", 50 high.
QString reorderPage(const QString& attrs, int count, const QStringList& extraIds = {},
                    const QString& extraRecords = {}) {
    QStringList ids = extraIds;
    QStringList records;
    for (int i = 0; i < count; ++i) {
        ids.push_back(QStringLiteral("\"i%1\"").arg(i));
        records.push_back(
            QStringLiteral(R"({"i":"i%1","p":"lv","t":"container","height":"50"})").arg(i));
    }
    if (!extraRecords.isEmpty()) {
        records.push_back(extraRecords);
    }
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v"]},)"
                          R"({"i":"v","p":"page","t":"view","c":["lv"],"padding":"0"},)"
                          R"({"i":"lv","p":"v","t":"reorderablelistview","c":[%1],)"
                          R"("expand":"1"%2},%3])")
        .arg(ids.join(','), attrs.isEmpty() ? QString() : "," + attrs, records.join(','));
}

// Drags with the mouse from `from` to `to`, in small steps as a hand does, and holds it there
// until `held` is true.
void drag(
    MountedTree& tree, QPoint from, QPoint to,
    const std::function<bool()>& held = [] { return true; }) {
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, from);
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
        QTest::mouseMove(&tree.window, from + (to - from) * step / kSteps);
        tree.host->layoutNow();
    }
    EXPECT_TRUE(QTest::qWaitFor(held, 5000));
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, to);
    tree.host->layoutNow();
}

// The ids in the order they show, top to bottom.
QStringList shownOrder(MountedTree& tree, const QStringList& ids) {
    QStringList sorted = ids;
    std::sort(sorted.begin(), sorted.end(), [&tree](const QString& a, const QString& b) {
        return tree.rect(a).y() < tree.rect(b).y();
    });
    return sorted;
}

QStringList reorderEvents(MountedTree& tree) {
    QStringList events;
    for (const RecordingBackend::Event& event : tree.backend.events) {
        if (event.name.startsWith(QStringLiteral("reorder"))) {
            events.push_back(event.name + ' ' + event.data.value_or(QString()));
        }
    }
    return events;
}

TEST(ReorderableListView, DraggingByTheHandleMovesAtOnceAndReportsTheMove) {
    struct Case {
        const char* name;
        QPoint from;  // on the handle, which lies 8 from the right end, centred
        QPoint to;
        QStringList order;
        QStringList events;
    };
    const Case cases[] = {
        {"first below the last",
         {780, 25},
         {780, 145},
         {"i1", "i2", "i0"},
         {R"(reorder_start {"old":0})", R"(reorder_end {"new":3})",
          R"(reorder {"old":0,"new":2})"}},
        {"last to the top",
         {780, 125},
         {780, 5},
         {"i2", "i0", "i1"},
         {R"(reorder_start {"old":2})", R"(reorder_end {"new":0})",
          R"(reorder {"old":2,"new":0})"}},
        {"put back in place",
         {780, 75},
         {780, 80},
         {"i0", "i1", "i2"},
         {R"(reorder_start {"old":1})", R"(reorder_end {"new":1})",
          R"(reorder {"old":1,"new":1})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(reorderPage({}, 3));
        drag(tree, c.from, c.to);
        EXPECT_EQ(shownOrder(tree, {"i0", "i1", "i2"}), c.order);
        EXPECT_EQ(reorderEvents(tree), c.events);
    }
}

TEST(ReorderableListView, TheLocalOrderHoldsUntilTheServerMovesTheChildren) {
    MountedTree tree(reorderPage({}, 3));
    drag(tree, {780, 25}, {780, 145});
    // Another change to the list before the server has moved its children.
    tree.setAttrs("lv", R"({"padding":"0"})");
    EXPECT_EQ(shownOrder(tree, {"i0", "i1", "i2"}), QStringList({"i1", "i2", "i0"}));
    // The server follows; later it puts the first back on top, which shows too.
    const auto setChildren = [&tree](QList<int> order) {
        QStringList records;
        for (int i : order) {
            records.push_back(
                QStringLiteral(R"({"i":"i%1","p":"lv","t":"container","c":[],"height":"50"})")
                    .arg(i));
        }
        tree.apply(QStringLiteral(R"({"action":"replacePageControls","payload":{"ids":["lv"],)"
                                  R"("controls":[%1],"remove":false}})")
                       .arg(records.join(',')));
    };
    setChildren({1, 2, 0});
    EXPECT_EQ(shownOrder(tree, {"i0", "i1", "i2"}), QStringList({"i1", "i2", "i0"}));
    setChildren({0, 1, 2});
    EXPECT_EQ(shownOrder(tree, {"i0", "i1", "i2"}), QStringList({"i0", "i1", "i2"}));
}

TEST(ReorderableListView, HeaderAndFooterStayAndAreNotCountedOrMoved) {
    MountedTree tree(
        reorderPage({}, 2, {"\"h\"", "\"f\""},
                    R"({"i":"h","p":"lv","t":"container","height":"30","n":"header"},)"
                    R"({"i":"f","p":"lv","t":"container","height":"30","n":"footer"})"));
    EXPECT_EQ(tree.rect("h").y(), 0);
    EXPECT_EQ(tree.rect("i0").y(), 30);
    EXPECT_EQ(tree.rect("f").y(), 130);
    EXPECT_EQ(findItem<DragHandleItem>(tree.item("h")), nullptr);
    // Dragged past the footer, the item stops above it; past the header, below it.
    drag(tree, {780, 55}, {780, 300});
    EXPECT_EQ(reorderEvents(tree).last(), R"(reorder {"old":0,"new":1})");
    EXPECT_EQ(tree.rect("f").y(), 130);
    drag(tree, {780, 105}, {780, 0});
    EXPECT_EQ(reorderEvents(tree).last(), R"(reorder {"old":1,"new":0})");
    EXPECT_EQ(tree.rect("h").y(), 0);
}

TEST(ReorderableListView, WithoutDefaultHandlesItemsBringTheirOwn) {
    MountedTree tree(reorderPage(R"("showdefaultdraghandles":"false")", 3));
    EXPECT_EQ(findItem<DragHandleItem>(tree.window.contentItem()), nullptr);
    // A press on the right end is the item's own now.
    drag(tree, {780, 25}, {780, 145});
    EXPECT_TRUE(reorderEvents(tree).isEmpty());
    // An item's own handle finds its list and drags through it.
    QQuickItem* inner = tree.item("i0");
    ReorderDragTarget* target = ReorderDragTarget::around(inner);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->startDrag(inner, {10, 25}));
    target->dragTo({10, 145});
    target->endDrag();
    tree.host->layoutNow();
    EXPECT_EQ(reorderEvents(tree).last(), R"(reorder {"old":0,"new":2})");
    EXPECT_EQ(ReorderDragTarget::around(tree.item("v")), nullptr);
}

TEST(ReorderableListView, TheDefaultHandlesComeAndGoWithTheAttribute) {
    MountedTree tree(reorderPage({}, 3));
    tree.setAttrs("lv", R"({"showdefaultdraghandles":"false"})");
    EXPECT_EQ(findItem<DragHandleItem>(tree.window.contentItem()), nullptr);
    EXPECT_EQ(tree.rect("i1"), QRectF(0, 50, 800, 50));
    drag(tree, {780, 25}, {780, 145});
    EXPECT_TRUE(reorderEvents(tree).isEmpty());
    tree.setAttrs("lv", R"({"showdefaultdraghandles":"true"})");
    EXPECT_NE(findItem<DragHandleItem>(tree.window.contentItem()), nullptr);
    drag(tree, {780, 25}, {780, 145});
    EXPECT_EQ(reorderEvents(tree).last(), R"(reorder {"old":0,"new":2})");
}

TEST(ReorderableListView, HeldAgainstTheBottomTheListScrollsOnAndTheItemLandsFarBelow) {
    MountedTree tree(reorderPage({}, 200));
    auto* list = findItem<VirtualListItem>(tree.window.contentItem());
    // Held 20 past the bottom edge: 20 × 50 = 1000 pixels a second.
    drag(tree, {780, 25}, {780, 600 - 5}, [&] { return list->scrollOffset() > 300; });
    const QStringList events = reorderEvents(tree);
    ASSERT_EQ(events.size(), 3);
    const int landed = events.last().section(':', 2).chopped(1).toInt();
    // It lands at the bottom of what shows, far below where it started.
    EXPECT_GT(landed, 11);
    EXPECT_NEAR(tree.rect("i0").bottom(), 600, 50);

    // Held in the middle, the list stays where it is.
    const double offset = list->scrollOffset();
    drag(tree, {780, 325}, {780, 330}, [] {
        QTest::qWait(200);
        return true;
    });
    EXPECT_EQ(list->scrollOffset(), offset);
}

TEST(ReorderableListView, AnAnchorLeavesItsShareOfTheViewportBeforeTheItems) {
    struct Case {
        const char* attrs;
        double firstTop;
    };
    const Case cases[] = {{R"("anchor":"0.5")", 300}, {R"("anchor":"2")", 600}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(reorderPage(c.attrs, 20));
        EXPECT_EQ(tree.rect("i0").y(), c.firstTop);
        // The last item can still come up to the bottom edge.
        auto* list = findItem<VirtualListItem>(tree.window.contentItem());
        list->scrollTo(list->maxScrollOffset());
        tree.host->layoutNow();
        EXPECT_EQ(tree.rect("i19").bottom(), 600);
    }
}

TEST(ReorderableListView, ChildrenChangedByTheServerMidDragEndTheDragWithoutAMove) {
    MountedTree tree(reorderPage({}, 3));
    ReorderDragTarget* target = ReorderDragTarget::around(tree.item("i0"));
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->startDrag(tree.item("i0"), {10, 25}));
    target->dragTo({10, 145});
    // The server drops the dragged item while it is held.
    tree.apply(QStringLiteral(
        R"({"action":"replacePageControls","payload":{"ids":["lv"],"controls":[)"
        R"({"i":"i1","p":"lv","t":"container","c":[],"height":"50"},)"
        R"({"i":"i2","p":"lv","t":"container","c":[],"height":"50"}],"remove":false}})"));
    target->endDrag();
    tree.host->layoutNow();
    EXPECT_EQ(reorderEvents(tree), QStringList({R"(reorder_start {"old":0})"}));
    EXPECT_EQ(shownOrder(tree, {"i1", "i2"}), QStringList({"i1", "i2"}));
    EXPECT_EQ(tree.rect("i1").y(), 0);
    // The next drag works.
    drag(tree, {780, 25}, {780, 95});
    EXPECT_EQ(reorderEvents(tree).last(), R"(reorder {"old":0,"new":1})");
}

TEST(ReorderableListView, ADisabledListDoesNotDrag) {
    MountedTree tree(reorderPage(R"("disabled":"true")", 3));
    drag(tree, {780, 25}, {780, 145});
    EXPECT_TRUE(reorderEvents(tree).isEmpty());
    EXPECT_EQ(shownOrder(tree, {"i0", "i1", "i2"}), QStringList({"i0", "i1", "i2"}));
}

}  // namespace
