/*
 * Tests the tabs control by building a page of records with pageWithTabs, mounting it in a
 * MountedTree, then driving it with taps, drags, keys and server attribute writes. Each test
 * checks both the layout of the bar, the pages and the tabs and what was recorded on the backend.
 * Recorded events are what the client sent. Recorded updates are the attribute values it wrote
 * back. Because the indicator animates, tests call settles before reading its position or
 * expecting a change event.
 */
#include <gtest/gtest.h>

#include "controls/navigation/tab_bar_item.h"
#include "controls/navigation/tab_item.h"
#include "controls/navigation/tab_pages_item.h"
#include "support/column_page.h"
#include "support/page_test_support.h"
#include "support/qt_printers.h"

namespace {

using Event = RecordingBackend::Event;

// Tabs "t" filling the page, with `count` tabs "a0".. ; the tabs listed in `withContent` have a
// page "p<i>" each.
QString pageWithTabs(int count, const std::vector<int>& withContent = {},
                     const QString& tabsAttrs = {}) {
    // Each tab's id goes into the tabs record's child list. Its record, and its page's record when
    // it has one, go after the tabs record. For count 2 with withContent {1}, that gives
    // "a0","a1", a tab a1 with child "p1", and a container p1 whose parent is a1.
    QStringList ids;
    QString records;
    for (int index = 0; index < count; ++index) {
        // A plain linear search, which is enough for the few tabs these tests use.
        const bool content =
            std::find(withContent.begin(), withContent.end(), index) != withContent.end();
        ids.push_back(QStringLiteral("\"a%1\"").arg(index));
        // Each record starts with a comma so the records can be appended straight after the tabs
        // record.
        records += QStringLiteral(R"(,{"i":"a%1","p":"t","t":"tab","text":"Tab %1","c":[%2]})")
                       .arg(index)
                       .arg(content ? QStringLiteral("\"p%1\"").arg(index) : QString());
        if (content) {
            records +=
                QStringLiteral(R"(,{"i":"p%1","p":"a%1","t":"container","n":"content","c":[]})")
                    .arg(index);
        }
    }
    // %2 lands inside the tabs record, before its closing brace, and %3 follows it. The height of
    // 400 is added only when at least one tab has a page.
    return columnPage(
        R"("t")",
        QStringLiteral(R"({"i":"t","p":"root","t":"tabs",
                          "animationduration":"400","c":[%1]%2}%3)")
            .arg(ids.join(','),
                 // Pages need a height; the bar alone is its own height.
                 (withContent.empty() ? QString() : QStringLiteral(R"(,"height":"400")")) +
                     (tabsAttrs.isEmpty() ? QString() : "," + tabsAttrs),
                 records));
}

// The three lookups below search under the tabs item "t" for the tab items, the bar and the pages.
std::vector<TabItem*> tabItems(MountedTree& tree) {
    return findAllItems<TabItem>(tree.item("t"));
}

TabBarItem* bar(MountedTree& tree) {
    return findItem<TabBarItem>(tree.item("t"));
}

TabPagesItem* pages(MountedTree& tree) {
    return findItem<TabPagesItem>(tree.item("t"));
}

// Waits until the indicator rests on a whole tab.
bool settles(MountedTree& tree, double position) {
    // Polls for up to 5000 ms, pumping events and forcing a layout on each try. The indicator must
    // be exactly on `position` and its animator stopped, so a pass through the position
    // mid-animation does not count.
    return QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            tree.host->layoutNow();
            return bar(tree)->indicatorPosition() == position &&
                   !bar(tree)->indicatorAnimator().isRunning();
        },
        5000);
}

QPoint centreOf(QQuickItem* item) {
    // The item's centre in scene coordinates, rounded to whole pixels for QTest's mouse calls.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

TEST(Tabs, PagesShowOnlyWhenATabHasContent) {
    struct PagesCase {
        const char* name;
        std::vector<int> withContent;
        bool pagesShown;
    };
    const PagesCase cases[] = {
        {"no content", {}, false},
        {"one tab with content", {1}, true},
    };
    for (const PagesCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Four tabs. Case one gives no tab a page, and case two gives only tab 1 one.
        MountedTree tree(pageWithTabs(4, c.withContent));
        ASSERT_EQ(tabItems(tree).size(), 4u);
        EXPECT_EQ(shown(pages(tree)), c.pagesShown);
        if (!c.pagesShown) {
            // The bar alone: as tall as a tab of text.
            EXPECT_EQ(tree.rect("t").height(), TabItem::kTextHeight);
            continue;
        }
        const QRectF tabs = tree.rect("t");
        EXPECT_EQ(tabs.height(), 400);
        // The first tab's page is empty; the second tab's content is one page to the right.
        EXPECT_EQ(tree.rect("p1").left(), tabs.right());
        tree.setAttrs("t", R"({"selectedindex":"1"})");
        ASSERT_TRUE(settles(tree, 1));
        // Once tab 1 is selected its page fills the tabs below the bar: height 400 minus the bar's
        // text height.
        EXPECT_EQ(tree.rect("p1"), QRectF(tabs.left(), tabs.top() + TabItem::kTextHeight,
                                          tabs.width(), 400 - TabItem::kTextHeight));
    }
}

TEST(Tabs, ATapSendsClickThenChangeOnceSettledAndAServerChangeSendsNothing) {
    // Five tabs, of which only 0, 1 and 2 have pages, so 3 and 4 can still be selected with
    // nothing to show.
    MountedTree tree(pageWithTabs(5, {0, 1, 2}));
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, centreOf(tabItems(tree)[2]));
    // The click at once; the change when the indicator has arrived.
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"t", "click", QString("2")}}));
    ASSERT_TRUE(settles(tree, 2));
    EXPECT_EQ(tree.backend.events,
              (std::vector<Event>{{"t", "click", QString("2")}, {"t", "change", QString("2")}}));
    // The new index is written back as selectedIndex and stored as selectedindex, apart from the
    // change event.
    EXPECT_EQ(tree.backend.updates, (std::vector<Event>{{"t", "selectedIndex", QString("2")}}));
    EXPECT_EQ(storedAttr(tree, "t", "selectedindex"), "2");
    EXPECT_NE(tabItems(tree)[2]->look().color, tabItems(tree)[0]->look().color);

    // A tap on the current tab: a click, no change.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, centreOf(tabItems(tree)[2]));
    // Gives a wrongly sent change time to arrive, so the count of 3 (click, change, click) also
    // proves there is no second change.
    QTest::qWait(250);
    EXPECT_EQ(tree.backend.events.size(), 3u);
    EXPECT_EQ(tree.backend.events.back(), (Event{"t", "click", QString("2")}));

    // The server moves the selection without an event; an index outside the tabs is ignored.
    tree.backend.events.clear();
    tree.setAttrs("t", R"({"selectedindex":"4"})");
    ASSERT_TRUE(settles(tree, 4));
    // With five tabs only 0 to 4 exist, so 7 and -1 leave the indicator on 4.
    tree.setAttrs("t", R"({"selectedindex":"7"})");
    tree.setAttrs("t", R"({"selectedindex":"-1"})");
    QTest::qWait(250);
    EXPECT_EQ(bar(tree)->indicatorPosition(), 4);
    EXPECT_TRUE(tree.backend.events.empty());
}

TEST(Tabs, SwipingThePagesSendsChangeOnceWhenTheyHaveSettled) {
    MountedTree tree(pageWithTabs(3, {0, 1, 2}));
    // A point below the bar, inside the pages, so the drag moves the pages and not the tabs.
    const QPoint start(600, 300);
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, start);
    // Ten moves of 40 pixels make a 400 pixel drag to the left.
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(&tree.window, start - QPoint(step * 40, 0));
    }
    // The pages and the indicator follow the drag, with nothing sent yet.
    EXPECT_GT(pages(tree)->position(), 0.4);
    EXPECT_EQ(bar(tree)->indicatorPosition(), pages(tree)->position());
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, start - QPoint(400, 0));
    EXPECT_TRUE(tree.backend.events.empty());
    ASSERT_TRUE(settles(tree, 1));
    // Waits briefly after settling so a second change would also be caught.
    QTest::qWait(50);
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"t", "change", QString("1")}}));

    // A short drag goes back to where it was.
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, start);
    // 60 pixels is too short a drag to reach the next page, so the pages return to 1 and the event
    // count stays at 1.
    QTest::mouseMove(&tree.window, start - QPoint(30, 0));
    QTest::mouseMove(&tree.window, start - QPoint(60, 0));
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, start - QPoint(60, 0));
    ASSERT_TRUE(settles(tree, 1));
    EXPECT_EQ(tree.backend.events.size(), 1u);
}

TEST(Tabs, KeysMoveBetweenTabsAndDisabledTabsTakeNoTaps) {
    // No pages, so the control is the bar alone.
    MountedTree tree(pageWithTabs(3));
    tree.window.contentItem()->forceActiveFocus();
    pressKey(tree, Qt::Key_Tab);
    ASSERT_TRUE(tabItems(tree)[0]->hasActiveFocus());
    EXPECT_TRUE(tabItems(tree)[0]->showsFocusRing());
    // Right moves only the focus. The click and change come from Return, as the event list below
    // shows.
    pressKey(tree, Qt::Key_Right);
    ASSERT_TRUE(tabItems(tree)[1]->hasActiveFocus());
    pressKey(tree, Qt::Key_Return);
    ASSERT_TRUE(settles(tree, 1));
    EXPECT_EQ(tree.backend.events,
              (std::vector<Event>{{"t", "click", QString("1")}, {"t", "change", QString("1")}}));

    // A disabled control ignores the tap on tab 2, so after the wait there are still only the two
    // events from before.
    tree.setAttrs("t", R"({"disabled":"true"})");
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, centreOf(tabItems(tree)[2]));
    QTest::qWait(250);
    EXPECT_EQ(tree.backend.events.size(), 2u);
}

}  // namespace
