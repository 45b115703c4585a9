#include <gtest/gtest.h>

#include <QWheelEvent>

#include "items/scroll_viewport_item.h"
#include "items/scrollbar_item.h"
#include "items/virtual_list_item.h"
#include "support/family_test_support.h"
#include "support/page_test_support.h"
#include "support/qt_printers.h"

namespace {

// A page whose column holds one list, expanded to the window's height (600), with `rows`
// children: row i is `heightOf(i)` high and 100 wide.
template <typename HeightOf>
QString listPage(const QString& listAttrs, int rows, HeightOf heightOf,
                 const QString& rowExtra = {}) {
    QStringList ids;
    QStringList records;
    for (int i = 0; i < rows; ++i) {
        ids.push_back(QStringLiteral("\"r%1\"").arg(i));
        records.push_back(
            QStringLiteral(R"({"i":"r%1","p":"lv","t":"row","c":[],"width":"100","height":"%2"%3})")
                .arg(i)
                .arg(heightOf(i))
                .arg(rowExtra.isEmpty() ? QString() : "," + rowExtra));
    }
    return QStringLiteral(
               R"([{"i":"page","p":"","t":"page","c":["v"]},)"
               R"({"i":"v","p":"page","t":"view","c":["lv"],"padding":"0","spacing":"0"},)"
               R"({"i":"lv","p":"v","t":"listview","c":[%1],"expand":"1"%2},%3])")
        .arg(ids.join(','), listAttrs.isEmpty() ? QString() : "," + listAttrs, records.join(','));
}

QString evenPage(const QString& listAttrs, int rows, int height = 50) {
    return listPage(listAttrs, rows, [height](int) { return height; });
}

VirtualListItem* listOf(MountedTree& tree) {
    return findItem<VirtualListItem>(tree.window.contentItem());
}

// The rows that exist as items now.
int builtRows(MountedTree& tree) {
    return int(listOf(tree)->childItems().size());
}

// Presses a key and waits for the glide it starts to end.
void pressAndSettle(MountedTree& tree, Qt::Key key) {
    pressKey(tree, key);
    VirtualListItem* list = listOf(tree);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->position().isAnimating(); }, 5000));
    tree.host->layoutNow();
}

void wheel(MountedTree& tree, int notches, QPoint at = {100, 300},
           Qt::KeyboardModifiers modifiers = {}) {
    QWheelEvent event(at, tree.window.mapToGlobal(at), {}, {0, -120 * notches}, Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&tree.window, &event);
    tree.host->layoutNow();
}

TEST(ListView, OnDemandBuildsOnlyWhatShowsAndScrollsThrough100kRows) {
    MountedTree tree(evenPage({}, 100'000));
    VirtualListItem* list = listOf(tree);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(tree.rect("r0"), QRectF(0, 0, 800, 50));
    EXPECT_EQ(tree.rect("r11").y(), 550);
    // The viewport (600) and the cache after it (250): 17 rows, no more.
    EXPECT_EQ(builtRows(tree), 17);
    EXPECT_DOUBLE_EQ(list->maxScrollOffset(), 100'000 * 50 - 600);

    wheel(tree, 3);
    EXPECT_DOUBLE_EQ(list->scrollOffset(), 144);
    EXPECT_DOUBLE_EQ(tree.rect("r3").y(), 150 - 144);

    // Keys scroll once the list has focus (a click on it gives it).
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, {400, 300});
    struct Case {
        Qt::Key key;
        double offset;
    };
    // Lines of 50, pages of 0.8 of the viewport, as in every scroll view.
    const Case cases[] = {
        {Qt::Key_Down, 194},
        {Qt::Key_PageDown, 194 + 480},
        {Qt::Key_Up, 194 + 480 - 50},
        {Qt::Key_End, 100'000 * 50 - 600},
        {Qt::Key_PageUp, 100'000 * 50 - 600 - 480},
        {Qt::Key_Home, 0},
    };
    for (const Case& c : cases) {
        pressAndSettle(tree, c.key);
        EXPECT_DOUBLE_EQ(list->scrollOffset(), c.offset) << c.key;
    }
    pressAndSettle(tree, Qt::Key_End);
    EXPECT_EQ(tree.rect("r99999"), QRectF(0, 550, 800, 50));
    // The first rows went with their items; the viewport and the cache before it remain.
    EXPECT_EQ(tree.item("r0"), nullptr);
    EXPECT_EQ(builtRows(tree), 17);
}

TEST(ListView, AHorizontalListLeavesAPlainWheelToThePageAndTakesItWithShift) {
    MountedTree tree(evenPage(R"("horizontal":"true")", 100));
    VirtualListItem* list = listOf(tree);
    wheel(tree, 3);
    EXPECT_DOUBLE_EQ(list->scrollOffset(), 0);
    wheel(tree, 3, {100, 300}, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(list->scrollOffset(), 144);
}

TEST(ListView, AFastTouchpadFlickGoesOnAndSlowsDownWhereASlowOneStops) {
    struct Case {
        const char* name;
        double step;  // pixels every 10 ms
        bool phases;
        bool pixels;
        double glide;  // how far it goes on after the last event
    };
    const Case cases[] = {
        // 3,000 pixels a second go on a quarter of that.
        {"fast, without phases", 30, false, true, 750},
        {"fast, ended by its phase", 30, true, true, 750},
        {"slow", 2, false, true, 0},
        {"a mouse wheel", 30, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(evenPage({}, 1000));
        VirtualListItem* list = listOf(tree);
        const QPoint at(100, 300);
        // Ten moves, between a begin and an end when the system sends phases.
        constexpr int kMoves = 10;
        const int first = c.phases ? 0 : 1;
        const int last = c.phases ? kMoves + 1 : kMoves;
        for (int i = first; i <= last; ++i) {
            Qt::ScrollPhase phase = Qt::NoScrollPhase;
            if (c.phases) {
                phase = i == 0 ? Qt::ScrollBegin : (i > kMoves ? Qt::ScrollEnd : Qt::ScrollUpdate);
            }
            const bool moves = phase != Qt::ScrollEnd && phase != Qt::ScrollBegin;
            const QPoint pixels(0, moves && c.pixels ? -int(c.step) : 0);
            const QPoint angle(0, moves ? -int(c.step * 120 / 48) : 0);
            QWheelEvent event(at, tree.window.mapToGlobal(at), pixels, angle, Qt::NoButton, {},
                              phase, false);
            event.setTimestamp(1000 + 10 * i);
            QCoreApplication::sendEvent(&tree.window, &event);
        }
        tree.host->layoutNow();
        const double streamed = list->scrollOffset();
        EXPECT_DOUBLE_EQ(streamed, kMoves * c.step);
        // A stream without phases ends with a pause; then the glide runs its course.
        if (c.glide > 0) {
            ASSERT_TRUE(QTest::qWaitFor([list] { return list->position().isAnimating(); }, 2000));
        } else {
            QTest::qWait(200);
        }
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->position().isAnimating(); }, 5000));
        EXPECT_NEAR(list->scrollOffset() - streamed, c.glide, 0.5);
    }
}

TEST(ListView, SpacingDividersReverseAndAxis) {
    struct Case {
        const char* attrs;
        QPointF second;  // where row 1 lies
    };
    const Case cases[] = {
        {R"("spacing":"5","dividerthickness":"1")", {0, 55}},
        {R"("reverse":"true")", {0, 600 - 100}},
        {R"("horizontal":"true","spacing":"10")", {110, 0}},
        {R"("padding":"20","spacing":"5")", {20, 20 + 55}},
        {R"("itemextent":"30")", {0, 30}},
        // Spacing applies only when the rows are built on demand.
        {R"("buildcontrolsondemand":"false","spacing":"5")", {0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(listPage(c.attrs, 30, [](int) { return 50; }));
        EXPECT_EQ(tree.rect("r1").topLeft(), c.second);
    }
}

TEST(ListView, TheDividerLineLiesInTheMiddleOfEachGap) {
    MountedTree tree(evenPage(R"("spacing":"5","dividerthickness":"1")", 30));
    const QImage image = saveScreenshot(tree.window, "list-view-dividers");
    const QColor background = image.pixelColor(400, 25);
    // Row 0 ends at 50; the gap is 50..55 and its line is the row of pixels at 52.
    EXPECT_NE(image.pixelColor(400, 52), background);
    EXPECT_EQ(image.pixelColor(400, 50), background);
    EXPECT_EQ(image.pixelColor(400, 54), background);
    EXPECT_NE(image.pixelColor(400, 52 + 55), background);
}

TEST(ListView, HiddenChildrenTakeNoPlaceInEitherBuildingMode) {
    for (const char* attrs : {"", R"("buildcontrolsondemand":"false")"}) {
        SCOPED_TRACE(attrs);
        MountedTree tree(evenPage(attrs, 40));
        tree.setAttrs("r1", R"({"visible":"false"})");
        EXPECT_EQ(tree.item("r1"), nullptr);
        EXPECT_DOUBLE_EQ(tree.rect("r2").y(), 50);
        // All at once builds every visible row; on demand only what shows and its cache. Either
        // way only those are placed in the list.
        const bool allAtOnce = !QString(attrs).isEmpty();
        EXPECT_EQ(tree.item("r35") != nullptr, allAtOnce);
        EXPECT_EQ(builtRows(tree), 17);
    }
}

TEST(ListView, RowsOfUnknownHeightScrollToTheVeryEndAndBack) {
    // Heights from 20 to 110: the list knows them only as it builds the rows.
    const auto heightOf = [](int i) { return 20 + (i * 37) % 91; };
    MountedTree tree(listPage({}, 2000, heightOf));
    VirtualListItem* list = listOf(tree);
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, {400, 300});
    // The end moves as rows are measured; End again settles on the true end.
    for (int i = 0; i < 3; ++i) {
        pressAndSettle(tree, Qt::Key_End);
    }
    EXPECT_DOUBLE_EQ(tree.rect("r1999").bottom(), 600);
    // Scrolling back up a screen at a time reaches the first row at the top.
    for (int i = 0; i < 2000 && list->scrollOffset() > 0; ++i) {
        pressAndSettle(tree, Qt::Key_PageUp);
        // What shows never jumps: the rows stay in order and touch.
        const QRectF a = tree.rect(QStringLiteral("r%1").arg(list->firstBuilt()));
        const QRectF b = tree.rect(QStringLiteral("r%1").arg(list->firstBuilt() + 1));
        ASSERT_DOUBLE_EQ(a.bottom(), b.top());
    }
    EXPECT_EQ(tree.rect("r0").topLeft(), QPointF(0, 0));
}

TEST(ListView, FirstItemPrototypeGivesEveryRowTheFirstRowsHeight) {
    MountedTree tree(
        listPage(R"("firstitemprototype":"true")", 50, [](int i) { return i == 0 ? 40 : 90; }));
    EXPECT_DOUBLE_EQ(tree.rect("r3").y(), 120);
    EXPECT_DOUBLE_EQ(tree.rect("r3").height(), 40);
}

TEST(ListView, ChangesOffScreenBuildNothingAndRemovedRowsGo) {
    MountedTree tree(evenPage({}, 1000));
    tree.setAttrs("r500", R"({"height":"70"})");
    EXPECT_EQ(tree.item("r500"), nullptr);
    EXPECT_EQ(builtRows(tree), 17);
    // The second row goes: the rows after it move up, and the list builds one more at the end.
    tree.apply(R"({"action":"removeControl","payload":{"ids":["r1"]}})");
    EXPECT_EQ(tree.item("r1"), nullptr);
    EXPECT_DOUBLE_EQ(tree.rect("r2").y(), 50);
    EXPECT_EQ(builtRows(tree), 17);
}

TEST(ListView, WithoutAWidthTheRowsTakeTheirOwnAndTheListTheWidest) {
    // A vertical list in a row has no width to fill.
    MountedTree tree(QStringLiteral(
        R"([{"i":"page","p":"","t":"page","c":["v"]},)"
        R"({"i":"v","p":"page","t":"view","c":["row"],"padding":"0"},)"
        R"({"i":"row","p":"v","t":"row","c":["lv"]},)"
        R"({"i":"lv","p":"row","t":"listview","c":["a","b"],"height":"200","padding":"4"},)"
        R"({"i":"a","p":"lv","t":"row","c":[],"width":"100","height":"20"},)"
        R"({"i":"b","p":"lv","t":"row","c":[],"width":"140","height":"20"}])"));
    EXPECT_EQ(tree.rect("a").size(), QSizeF(100, 20));
    EXPECT_EQ(tree.rect("b").size(), QSizeF(140, 20));
    EXPECT_EQ(tree.rect("lv").size(), QSizeF(148, 200));
}

TEST(ListView, RequestsTheBarAndScrollEventsActOnTheListItself) {
    MountedTree tree(
        evenPage(R"("scroll":"always","onscroll":"true","onscrollinterval":"0")", 1000));
    VirtualListItem* list = listOf(tree);
    // The list scrolls by itself: no second scroll view around it, and the bar is its own.
    EXPECT_EQ(findItem<ScrollViewportItem>(tree.window.contentItem()), nullptr);
    EXPECT_NE(findItem<ScrollbarItem>(list), nullptr);

    tree.setAttrs("lv", R"({"method":"{\"n\":\"scroll_to\",\"p\":{\"offset\":-1}}"})");
    QTest::qWait(0);
    tree.host->layoutNow();
    EXPECT_DOUBLE_EQ(list->scrollOffset(), 1000 * 50 - 600);
    EXPECT_DOUBLE_EQ(tree.rect("r999").bottom(), 600);

    const auto updates = [&tree] {
        int count = 0;
        for (const RecordingBackend::Event& event : eventsNamed(tree, "onScroll")) {
            count += event.target == "lv" &&
                     event.data.value_or(QString()).contains(QStringLiteral(R"("t":"update")"));
        }
        return count;
    };
    const int before = updates();
    // Even an interval of 0 drops an update in the same millisecond as the last one.
    QTest::qWait(2);
    wheel(tree, -2);
    EXPECT_GT(updates(), before);
    EXPECT_DOUBLE_EQ(list->scrollOffset(), 1000 * 50 - 600 - 96);
}

TEST(ListView, AKeyRequestBringsABuiltRowToTheTopAndAnUnbuiltOneDoesNothing) {
    struct Case {
        const char* attrs;
        const char* key;
        double offset;  // after the request
        QPointF at;     // where the keyed row shows then
    };
    const Case cases[] = {
        // Row 14 lies in the cache below the viewport (600 + 250): it comes to the top.
        {"", "k14", 14 * 50, {0, 0}},
        // Reversed, it comes to the bottom.
        {R"("reverse":"true")", "k14", 14 * 50, {0, 550}},
        // Row 500 has no item: the request does nothing.
        {"", "k500", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attrs) + c.key);
        MountedTree tree(evenPage(c.attrs, 1000));
        tree.setAttrs("r14", R"({"key":"k14"})");
        tree.setAttrs("r500", R"({"key":"k500"})");
        tree.setAttrs("lv",
                      QStringLiteral(R"({"method":"{\"n\":\"scroll_to\",\"p\":{\"key\":\"%1\"}}"})")
                          .arg(c.key));
        QTest::qWait(0);
        tree.host->layoutNow();
        VirtualListItem* list = listOf(tree);
        EXPECT_DOUBLE_EQ(list->scrollOffset(), c.offset);
        if (c.offset > 0) {
            EXPECT_EQ(tree.rect(QString::fromLatin1(c.key).replace('k', 'r')).topLeft(), c.at);
        }
    }
}

}  // namespace
