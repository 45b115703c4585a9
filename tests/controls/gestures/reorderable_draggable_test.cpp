/*
 * Tests reorderable drag handles inside a reorderable list that has its default handles turned
 * off, and standalone outside any list. Dragging an item that is its own handle is expected to
 * report reorder_start on the press, then reorder_end and reorder. Outside a list, a press goes to
 * the content, and a bad index or missing content shows an error box.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "controls/gestures/drag_test_support.h"
#include "controls/gestures/gesture_detector_test_support.h"

namespace {

// A reorderable list without default handles, filling an 800 × 600 window, of three items that
// are handles of their own: "h0".."h2", each around a 50 high box "b0".."b2".
QString handleListPage() {
    QStringList ids;
    QStringList records;
    // Each handle hN gets index N and wraps box bN; boxes stack at y 0–50, 50–100 and 100–150 in
    // the padding-free view.
    for (int i = 0; i < 3; ++i) {
        ids << QStringLiteral("\"h%1\"").arg(i);
        records << QStringLiteral(
                       R"({"i":"h%1","p":"lv","t":"reorderabledraggable","c":["b%1"],"index":"%1"},
                       {"i":"b%1","p":"h%1","t":"container","height":"50","bgcolor":"blue"})")
                       .arg(i);
    }
    // The quoted ids become the list's children, and the records follow the list in the same
    // array.
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v"]},)"
                          R"({"i":"v","p":"page","t":"view","c":["lv"],"padding":"0"},)"
                          R"({"i":"lv","p":"v","t":"reorderablelistview","c":[%1],)"
                          R"("expand":"1","showdefaultdraghandles":"false"},%2])")
        .arg(ids.join(','), records.join(','));
}

QStringList listReorderEvents(const MountedTree& tree) {
    QStringList events;
    for (const RecordingBackend::Event& event : tree.backend.events) {
        // A missing data value becomes an empty string, so a click without data reads "click "
        // with a trailing space.
        events << event.name + ' ' + event.data.value_or(QString());
    }
    return events;
}

}  // namespace

TEST(ReorderableDraggable, APressOnTheHandleMovesItsItem) {
    MountedTree tree(handleListPage());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    qint64 time = 1000;
    // (400,25) is the middle of the first box, b0.
    mouseAt(tree.window, QEvent::MouseButtonPress, {400, 25}, time += 16);
    // Moving at once, before any slop.
    EXPECT_EQ(listReorderEvents(tree), QStringList{R"(reorder_start {"old":0})"});
    // Eight 15 px steps carry the pointer from y 25 to 145, inside the third slot. Laying out
    // after each step keeps the list's geometry current while it follows the drag.
    for (int step = 1; step <= 8; ++step) {
        mouseAt(tree.window, QEvent::MouseMove, {400, 25.0 + 15 * step}, time += 16);
        tree.host->layoutNow();
    }
    mouseAt(tree.window, QEvent::MouseButtonRelease, {400, 145}, time += 16);
    tree.host->layoutNow();
    // The end event carries 3 while the reorder event that follows carries old 0, new 2.
    EXPECT_EQ(listReorderEvents(tree),
              (QStringList{R"(reorder_start {"old":0})", R"(reorder_end {"new":3})",
                           R"(reorder {"old":0,"new":2})"}));
}

TEST(ReorderableDraggable, OutsideAListTheContentKeepsThePress) {
    MountedTree tree(pageWith(R"({"i":"root","p":"page","t":"stack","c":["h"]},
        {"i":"h","p":"root","t":"reorderabledraggable","c":["btn"],"index":"0"},
        {"i":"btn","p":"h","t":"container","width":"100","height":"40","onclick":"true"})"),
                     "root", {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    // (50,20) lies inside the 100 × 40 container, which has onclick set.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(listReorderEvents(tree), QStringList{"click "});
}

TEST(ReorderableDraggable, IndexAndContentAreRequired) {
    struct Case {
        const char* members;
        const char* message;
    };
    const Case cases[] = {
        {R"("c":["b"])", "ReorderableDraggable.index is invalid"},
        {R"("c":["b"],"index":"-1")", "ReorderableDraggable.index is invalid"},
        {R"("index":"0")", "ReorderableDraggable.content must be set and visible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        MountedTree tree(
            pageWith(QStringLiteral(R"({"i":"root","p":"page","t":"stack","c":["h"]},
                {"i":"h","p":"root","t":"reorderabledraggable",%1},
                {"i":"b","p":"h","t":"container","width":"10","height":"10"})")
                         .arg(QLatin1String(c.members))),
            "root", {300, 300});
        EXPECT_EQ(errorBoxMessagesUnder(tree.item("root")), QStringList{c.message});
    }
}
