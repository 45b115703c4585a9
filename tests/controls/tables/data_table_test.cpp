/*
 * Exercises DataTableItem as built from the JSON records of tablePage: layout of heading and rows,
 * sort arrows and sort events, tab order, selection checkboxes, row colors, cell gestures, the
 * error shown for a malformed row, and building only the visible rows in a scroll view. Each test
 * mounts a page in a MountedTree, drives it with Qt test input, and compares the events the table
 * sent, recorded in tree.backend.events as target, name and data. The helpers find items by
 * climbing parents from a known text item or by searching below the table.
 */
#include <gtest/gtest.h>

#include <QWheelEvent>

#include "controls/core/error_item.h"
#include "controls/core/event_data.h"
#include "controls/tables/table_test_support.h"
#include "controls/toggles/toggle_indicator_item.h"
#include "controls/toggles/toggle_item.h"
#include "items/text/text_layout_item.h"
#include "support/qt_printers.h"

namespace {

using Event = RecordingBackend::Event;

// Starts at the item itself and climbs parentItem until one casts to T; gives null when none does,
// or when the item is null, since the loop then never runs.
template <typename T>
T* ancestorOf(QQuickItem* item) {
    for (QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        if (auto* found = dynamic_cast<T*>(at)) {
            return found;
        }
    }
    return nullptr;
}

DataRowItem* rowOf(const MountedTree& tree, const QString& rowId) {
    // A row has no text of its own, so it is found by climbing from its first cell's text, whose
    // id is the row id plus c0t.
    return ancestorOf<DataRowItem>(tree.item(rowId + "c0t"));
}

ToggleItem* checkboxOf(DataRowItem* row) {
    return findItem<ToggleItem>(row);
}

QRectF sceneRect(QQuickItem* item) {
    // Maps only the origin and keeps the local size, which matches the scene extent while no
    // ancestor scales the item.
    return QRectF(item->mapToScene({0, 0}), item->size());
}

// A control's rectangle in the table's coordinates.
QRectF inTable(const MountedTree& tree, const QString& id) {
    return tree.rect(id).translated(-sceneRect(tableItem(tree)).topLeft());
}

void wheel(MountedTree& tree, int notches) {
    // The point lies inside the window so the wheel event reaches the table under it; -120 per
    // notch is Qt's angle delta for one notch downward.
    const QPoint at(100, 300);
    QWheelEvent event(at, tree.window.mapToGlobal(at), {}, {0, -120 * notches}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&tree.window, &event);
    // Events are flushed and layout forced so the table has rebuilt its rows before the test
    // checks them.
    QCoreApplication::processEvents();
    tree.host->layoutNow();
}

}  // namespace

TEST(DataTable, HeadingCellsAndColumnsAsWideAsTheirWidestCell) {
    TableSpec spec;
    // Column 1 is marked numeric, so its texts are right-aligned while column 0's are
    // left-aligned.
    spec.columnAttrs = {{}, R"("numeric":"true")"};
    spec.cellText = [](int row, int column) {
        // Only row 1 of column 0 holds the long text, so that cell alone sets column 0's width.
        return row == 1 && column == 0 ? QStringLiteral("A much longer text") : QStringLiteral("7");
    };
    MountedTree tree(tablePage(spec));
    DataTableItem* table = tableItem(tree);
    ASSERT_NE(table, nullptr);
    // Heading 56, rows 52, each column its cells' width plus its margins (24 outside, 28
    // between the columns).
    EXPECT_DOUBLE_EQ(table->height(), 56 + 3 * 52);
    const QRectF wide = inTable(tree, "r1c0t");
    const QRectF narrow = inTable(tree, "r0c0t");
    EXPECT_DOUBLE_EQ(wide.x(), 24);
    // Both texts start at the 24 margin whatever their width, so short texts are left-aligned, not
    // centred.
    EXPECT_DOUBLE_EQ(narrow.x(), 24);
    const TableColumns& columns = table->columns();
    ASSERT_EQ(columns.widths.size(), 2u);
    // (The text's own width, or its estimate rounded up to whole pixels.)
    EXPECT_NEAR(columns.widths[0], 24 + wide.width() + 28, 1.0);
    // Numeric cells end at the column's end, less its margin.
    EXPECT_DOUBLE_EQ(inTable(tree, "r0c1t").right(), columns.width - 24);
    EXPECT_DOUBLE_EQ(inTable(tree, "r2c1t").right(), columns.width - 24);
    // Rows one under the other, their texts centred in them.
    EXPECT_DOUBLE_EQ(inTable(tree, "r2c0t").center().y(), 56 + 2 * 52 + 26);
    // Labels in the heading.
    EXPECT_DOUBLE_EQ(inTable(tree, "c0l").center().y(), 28);
}

TEST(DataTable, TheSortArrowShowsOnlyOnTheColumnOfSortColumnIndex) {
    struct Case {
        const char* tableAttrs;
        bool arrow0;
        bool arrow1;
        bool up;
    };
    // sortAscending alone shows no arrow; an arrow points up only with sortAscending true, and
    // down when it is absent.
    const Case cases[] = {
        {"", false, false, false},
        {R"("sortAscending":"true")", false, false, true},
        {R"("sortColumnIndex":"0","sortAscending":"true")", true, false, true},
        {R"("sortColumnIndex":"1")", false, true, false},
        // A column that does not sort has no arrow, even when named.
        {R"("sortColumnIndex":"2")", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableAttrs);
        TableSpec spec;
        spec.tableAttrs = c.tableAttrs;
        // Three columns, of which only the first two can sort.
        spec.columnAttrs = {R"("onSort":"true")", R"("onSort":"true")", {}};
        MountedTree tree(tablePage(spec));
        const std::vector<DataHeadingItem*> items = headings(tree);
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0]->showsArrow(), c.arrow0);
        EXPECT_EQ(items[1]->showsArrow(), c.arrow1);
        EXPECT_FALSE(items[2]->showsArrow());
        if (c.arrow0 || c.arrow1) {
            // Direction is checked only on the one heading that shows the arrow.
            EXPECT_EQ((c.arrow0 ? items[0] : items[1])->arrowPointsUp(), c.up);
        }
    }
}

TEST(DataTable, ClickingAHeadingSortsByItTheOtherWayRoundWhenSortedByIt) {
    struct Case {
        const char* tableAttrs;
        int clicked;
        const char* data;
    };
    // In the sort data i is the column index and a the new direction: a click on the sorted column
    // flips it, a click on any other column starts ascending.
    const Case cases[] = {
        {"", 1, R"({"i":1,"a":true})"},
        {R"("sortColumnIndex":"1","sortAscending":"true")", 1, R"({"i":1,"a":false})"},
        {R"("sortColumnIndex":"1","sortAscending":"false")", 1, R"({"i":1,"a":true})"},
        {R"("sortColumnIndex":"1","sortAscending":"true")", 0, R"({"i":0,"a":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableAttrs);
        TableSpec spec;
        spec.tableAttrs = c.tableAttrs;
        spec.columnAttrs = {R"("onSort":"true")", R"("onSort":"true")"};
        MountedTree tree(tablePage(spec));
        clickAt(tree, centerOf(headings(tree)[std::size_t(c.clicked)]));
        // The event is sent to the clicked column's record id, c0 or c1.
        EXPECT_EQ(tree.backend.events, (std::vector<Event>{{QStringLiteral("c%1").arg(c.clicked),
                                                            "sort", QString::fromUtf8(c.data)}}));
    }
}

TEST(DataTable, HeadingsWithoutOnSortOrInADisabledTableDoNotSort) {
    // The first pass has no onSort anywhere; the second gives column 1 onSort but disables the
    // whole table.
    for (const char* attrs : {"", R"("disabled":"true")"}) {
        TableSpec spec;
        spec.tableAttrs = attrs;
        // *attrs is nonzero only for the disabled pass, so onSort is added only there.
        spec.columnAttrs = {{}, QString::fromUtf8(*attrs ? R"("onSort":"true")" : "")};
        MountedTree tree(tablePage(spec));
        for (DataHeadingItem* heading : headings(tree)) {
            clickAt(tree, centerOf(heading));
        }
        EXPECT_TRUE(tree.backend.events.empty()) << attrs;
    }
}

TEST(DataTable, TabReachesSortableHeadingsCheckboxesAndRowsAndSpaceActs) {
    TableSpec spec;
    spec.tableAttrs = R"("showCheckboxColumn":"true","onSelectAll":"true")";
    spec.columnAttrs = {R"("onSort":"true")", {}};
    spec.rows = 1;
    spec.rowAttrs = R"("onSelectChanged":"true")";
    MountedTree tree(tablePage(spec));
    // Key events reach items only in an active window, so the test waits for activation.
    tree.window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tree.window));
    // The heading row is the first DataRowItem under the table and holds the select-all checkbox;
    // heading 1 has no onSort and is skipped.
    const std::vector<QQuickItem*> expected = {
        findItem<ToggleItem>(findAllItems<DataRowItem>(tree.item("t"))[0]),  // select all
        headings(tree)[0],
        rowOf(tree, "r0"),
        checkboxOf(rowOf(tree, "r0")),
    };
    for (QQuickItem* item : expected) {
        pressKey(tree, Qt::Key_Tab);
        EXPECT_TRUE(item->hasActiveFocus());
    }
    // The row shows its focus ring, the heading its own when it has the focus.
    pressKey(tree, Qt::Key_Backtab);
    EXPECT_TRUE(rowOf(tree, "r0")->showsFocusRing());
    pressKey(tree, Qt::Key_Space);
    pressKey(tree, Qt::Key_Backtab);
    EXPECT_TRUE(headings(tree)[0]->showsFocusRing());
    pressKey(tree, Qt::Key_Return);
    // (The page reports the window's activation besides.)
    std::erase_if(tree.backend.events, [](const Event& event) { return event.target == "page"; });
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"r0", "select_changed", "true"},
                                                       {"c0", "sort", R"({"i":0,"a":true})"}}));
}

TEST(DataTable, TheHeadingCheckboxSelectsAllAndRowCheckboxesSelectTheirRow) {
    struct Case {
        const char* name;
        const char* tableAttrs;
        std::vector<bool> selected;
        std::vector<Event> headingClick;
    };
    // With onSelectAll a click asks to select all unless every row is selected; without it only
    // the rows that differ from the target state are told, here r1.
    const Case cases[] = {
        {"none selected", R"("onSelectAll":"true")", {false, false}, {{"t", "select_all", "true"}}},
        {"some selected", R"("onSelectAll":"true")", {true, false}, {{"t", "select_all", "true"}}},
        {"all selected", R"("onSelectAll":"true")", {true, true}, {{"t", "select_all", "false"}}},
        // Without "onSelectAll" the rows that differ are told one by one.
        {"rows one by one", "", {true, false}, {{"r1", "select_changed", "true"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableSpec spec;
        // extra prepends a comma and lower-cases the text, so the attribute arrives as
        // onselectall.
        spec.tableAttrs = QStringLiteral(R"("showCheckboxColumn":"true")") + extra(c.tableAttrs);
        spec.rows = 2;
        spec.rowAttrs = R"("onSelectChanged":"true")";
        MountedTree tree(tablePage(spec));
        for (std::size_t row = 0; row < c.selected.size(); ++row) {
            if (c.selected[row]) {
                tree.setAttrs(QStringLiteral("r%1").arg(row), R"({"selected":"true"})");
            }
        }
        DataRowItem* heading = findAllItems<DataRowItem>(tree.item("t"))[0];
        ToggleItem* all = findItem<ToggleItem>(heading);
        ASSERT_NE(all, nullptr);
        // Partly selected shows the third state.
        const bool some = c.selected[0] != c.selected[1];
        // Mixed selection gives an empty optional, the third state; otherwise the value all rows
        // share.
        EXPECT_EQ(all->indicator().value(),
                  some ? std::nullopt : std::optional<bool>(c.selected[0]));
        clickAt(tree, centerOf(all));
        EXPECT_EQ(tree.backend.events, c.headingClick);

        tree.backend.events.clear();
        ToggleItem* rowBox = checkboxOf(rowOf(tree, "r0"));
        EXPECT_EQ(rowBox->indicator().value(), std::optional<bool>(c.selected[0]));
        clickAt(tree, centerOf(rowBox));
        // A click on the row itself, away from its checkbox, does the same.
        clickAt(tree, centerOf(tree.item("r0c1t")));
        // Both clicks report the same value, so a click only sends the event; the row's selected
        // attribute changes only when it is set from outside.
        const QString next = c.selected[0] ? "false" : "true";
        EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"r0", "select_changed", next},
                                                           {"r0", "select_changed", next}}));
    }
}

TEST(DataTable, RowsWithoutOnSelectChangedHaveNoCheckboxColumnOrClicks) {
    TableSpec spec;
    spec.tableAttrs = R"("showCheckboxColumn":"true","onSelectAll":"true")";
    MountedTree tree(tablePage(spec));
    // Without onSelectChanged on the rows, showCheckboxColumn and onSelectAll add no checkbox, and
    // column 0 keeps the plain 24 margin.
    EXPECT_EQ(findItem<ToggleItem>(tree.item("t")), nullptr);
    clickAt(tree, centerOf(tree.item("r0c0t")));
    EXPECT_TRUE(tree.backend.events.empty());
    EXPECT_EQ(inTable(tree, "r0c0t").x(), 24);
}

TEST(DataTable, SelectedRowsAreTintedAndRowColorsFollowTheirStates) {
    TableSpec spec;
    spec.rows = 2;
    MountedTree tree(tablePage(spec));
    tree.setAttrs("r1", R"({"selected":"true"})");
    // An unselected row is fully transparent; a selected one gets a tint with some alpha.
    EXPECT_EQ(rowOf(tree, "r0")->background().alpha(), 0);
    EXPECT_GT(rowOf(tree, "r1")->background().alpha(), 0);
    // color maps states to colors: r1, selected, takes the selected entry's red; r0, not selected,
    // takes the other entry's blue.
    tree.setAttrs("r1", R"({"color":"{\"selected\":\"#ff0000\",\"\":\"#0000ff\"}"})");
    tree.setAttrs("r0", R"({"color":"{\"selected\":\"#ff0000\",\"\":\"#0000ff\"}"})");
    EXPECT_EQ(rowOf(tree, "r1")->background(), QColor(255, 0, 0));
    EXPECT_EQ(rowOf(tree, "r0")->background(), QColor(0, 0, 255));
}

TEST(DataTable, CellGesturesSendTheirEvents) {
    TableSpec spec;
    spec.rows = 1;
    spec.cellAttrs =
        R"("onTap":"true","onDoubleTap":"true","onLongPress":"true","onTapCancel":"true")";
    MountedTree tree(tablePage(spec));
    const QPoint at = centerOf(tree.item("r0c1t")).toPoint();

    // A single click yields tap only after the double-tap wait, hence the poll of up to 2000 ms.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, at);
    // A tap waits out the double-tap time before it counts.
    EXPECT_TRUE(tree.backend.events.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tree.backend.events.empty(); }, 2000));
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"r0c1", "tap", std::nullopt}}));

    tree.backend.events.clear();
    QTest::mouseDClick(&tree.window, Qt::LeftButton, {}, at);
    // Waiting past the double-tap time shows that no separate tap follows the double_tap.
    QTest::qWait(DataCellItem::kDoubleTapMs + 100);
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"r0c1", "double_tap", std::nullopt}}));

    tree.backend.events.clear();
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, at);
    // Holding past the long-press time cancels the pending tap first, then sends long_press.
    QTest::qWait(DataCellItem::kLongPressMs + 150);
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, at);
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"r0c1", "tap_cancel", std::nullopt},
                                                       {"r0c1", "long_press", std::nullopt}}));

    tree.backend.events.clear();
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, at);
    // Moving 40 pixels before release cancels the tap, and no tap or long_press follows.
    QTest::mouseMove(&tree.window, at + QPoint(0, 40));
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, at + QPoint(0, 40));
    QTest::qWait(DataCellItem::kDoubleTapMs + 100);
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"r0c1", "tap_cancel", std::nullopt}}));
}

TEST(DataTable, TapDownReportsTheMouseAndBothPositions) {
    TableSpec spec;
    spec.rows = 2;
    spec.cellAttrs = R"("onTapDown":"true")";
    MountedTree tree(tablePage(spec));
    QQuickItem* cell = ancestorOf<DataCellItem>(tree.item("r1c0t"));
    ASSERT_NE(cell, nullptr);
    // A point 10 across and 5 down inside the cell, so its local position differs from its scene
    // one.
    const QPoint scene = (sceneRect(cell).topLeft() + QPointF(10, 5)).toPoint();
    clickAt(tree, scene);
    ASSERT_EQ(tree.backend.events.size(), 1u);
    EXPECT_EQ(tree.backend.events[0].target, "r1c0");
    EXPECT_EQ(tree.backend.events[0].name, "tap_down");
    EXPECT_EQ(tree.backend.events[0].data,
              tapDownEventData(QStringLiteral("mouse"), cell->mapFromScene(scene), scene));
    // The data is JSON starting with the kind, then local coordinates under lx.
    EXPECT_TRUE(tree.backend.events[0].data->startsWith(R"({"kind":"mouse","lx":)"));
}

TEST(DataTable, ARowWithMoreCellsThanColumnsShowsTheErrorForThatTableOnly) {
    TableSpec spec;
    spec.rowWithExtraCell = 1;
    // The table sits before a sibling text in the same column, to show the error stays inside the
    // table and the sibling is still laid out.
    const QString page =
        QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},)"
                       R"({"i":"root","p":"page","t":"column","c":["t","after"]},)"
                       R"({"i":"after","p":"root","t":"text","value":"still here"},%1])")
            .arg(tableRecords(spec, "root"));
    MountedTree tree(page);
    ErrorItem* error = findItem<ErrorItem>(tree.item("t"));
    ASSERT_NE(error, nullptr);
    // r1 gets a third cell, r1c2, while the spec has two columns.
    EXPECT_TRUE(error->message().contains("DataRow r1 has 3 cells, but the table has 2 columns"))
        << error->message().toStdString();
    EXPECT_NE(tree.item("after"), nullptr);
    EXPECT_GT(tree.rect("after").height(), 0);
    // Mended by the server, the table shows again.
    tree.apply(R"({"action":"removeControl","payload":{"ids":["r1c2"]}})");
    EXPECT_EQ(findItem<ErrorItem>(tree.item("t")), nullptr);
    EXPECT_NE(tableItem(tree), nullptr);
}

TEST(DataTable, TenThousandRowsInAScrollViewBuildOnlyTheRowsThatShow) {
    TableSpec spec;
    spec.rows = 10'000;
    spec.cellText = [](int row, int column) {
        // A wide text far down, in a row that is never built, still widens its column.
        return row == 9'000 && column == 1 ? QStringLiteral("A text far wider than the others")
                                           : QStringLiteral("R%1C%2").arg(row).arg(column);
    };
    // true places the table in a view with scroll auto and zero padding.
    MountedTree tree(tablePage(spec, true));
    DataTableItem* table = tableItem(tree);
    ASSERT_NE(table, nullptr);
    // Height counts every row, built or not: 56 + 520000.
    EXPECT_DOUBLE_EQ(table->height(), 56 + 10'000 * 52);
    // The view (600) and the cache after it (250), less the heading (56): rows 0 .. 15.
    EXPECT_EQ(table->firstBuilt(), 0);
    // 794 pixels for rows divided by 52 is about 15.3, so row 15 is the last one partly covered.
    EXPECT_EQ(table->lastBuilt(), 15);
    EXPECT_EQ(builtRowItems(tree), 16);
    // Heading labels and one text per built cell, no more.
    EXPECT_EQ(findAllItems<TextLayoutItem>(tree.item("t")).size(), 2u + 16 * 2);
    EXPECT_EQ(tree.item("r20c0t"), nullptr);
    const double widest = table->columns().widths[1];

    // Scrolling far down builds the rows there and lets the others go.
    for (int step = 0; step < 20; ++step) {
        wheel(tree, 10);
    }
    ASSERT_GT(table->firstBuilt(), 20);
    EXPECT_EQ(tree.item("r0c0t"), nullptr);
    // At most 23 rows stay built, so rows scrolled out are released, not kept.
    EXPECT_LE(builtRowItems(tree), 23);
    // Eight rows past the first built row, a row the test expects inside the 600-pixel view.
    const int shown = table->firstBuilt() + 8;
    ASSERT_NE(tree.item(QStringLiteral("r%1c0t").arg(shown)), nullptr);
    const QRectF row = tree.rect(QStringLiteral("r%1c0t").arg(shown));
    EXPECT_GT(row.y(), 0);
    EXPECT_LT(row.y(), 600);
    // The wide text in row 9000 keeps setting column 1's width whether or not its row is built.
    EXPECT_DOUBLE_EQ(table->columns().widths[1], widest);

    // A change in a row that is not built reaches the table: its text widens the column.
    tree.setAttrs("r9500c0t", R"({"value":"Another text that is wider than all the others"})");
    // Row 9500 lies far from the view and has no items, yet its new text still widens column 0.
    EXPECT_GT(table->columns().widths[0], 200);
}
