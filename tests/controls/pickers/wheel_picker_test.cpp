/*
 * Tests the wheel pickers built from page records: a Cupertino picker of text rows, a timer picker
 * of duration wheels and a date picker of date and time wheels. onePicker writes the record list
 * for a page, a column and the picker "p"; textRows makes child rows; wheels gathers the
 * WheelItems under "p"; and waitForRest waits until a wheel stops and lays the host out. Each test
 * turns a wheel with keys, the mouse or server attributes, then checks the selected rows, the
 * "change" events and value updates sent to the backend, and the value kept in the store.
 */
#include <gtest/gtest.h>

#include "controls/core/error_item.h"
#include "controls/pickers/wheel_item.h"
#include "support/control_fixture.h"
#include "support/page_test_support.h"

namespace {

using Event = RecordingBackend::Event;

// A picker "p" of `type` with `attrs` and the controls `children` (records under "p").
QString onePicker(const QString& type, const QString& attrs, const QString& childIds = {},
                  const QString& children = {}) {
    // %1 is the type, %2 the extra attributes with a leading comma only when there are any, %3 the
    // child ids inside "c", and %4 the child records after the picker's record. For example, type
    // "x" with attrs "\"a\":\"1\"" gives {"i":"p","p":"root","t":"x","c":[],"a":"1"}. The
    // multi-argument arg fills all four markers in one pass.
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},
        {"i":"root","p":"page","t":"column","c":["p"]},
        {"i":"p","p":"root","t":"%1","c":[%3]%2}%4])")
        .arg(type, attrs.isEmpty() ? QString() : "," + attrs, childIds,
             children.isEmpty() ? QString() : "," + children);
}

// Text rows "r0" … "r<count-1>" reading "Item 0" ….
std::pair<QString, QString> textRows(int count) {
    // For count 2 this returns ("\"r0\",\"r1\"", two text records with parent "p" and values "Item
    // 0" and "Item 1").
    QStringList ids;
    QStringList records;
    for (int i = 0; i < count; ++i) {
        ids << QStringLiteral("\"r%1\"").arg(i);
        records << QStringLiteral(R"({"i":"r%1","p":"p","t":"text","value":"Item %1"})").arg(i);
    }
    return {ids.join(','), records.join(',')};
}

std::vector<WheelItem*> wheels(const MountedTree& tree) {
    return findAllItems<WheelItem>(tree.item("p"));
}

void waitForRest(MountedTree& tree, WheelItem* wheel) {
    // Waits up to 3 seconds. layoutNow then brings positions up to date for the settled wheel
    // before the test reads them.
    EXPECT_TRUE(QTest::qWaitFor([wheel] { return !wheel->isMoving(); }, 3000));
    tree.host->layoutNow();
}

}  // namespace

// PageDown moves the wheel from row 2 to row 7, and one "change" is sent for every row passed (3,
// 4, 5, 6, 7), not only for the row it lands on.
TEST(CupertinoPicker, StartsAtSelectedIndexAndReportsEveryRowTurnedPast) {
    const auto [ids, rows] = textRows(10);
    MountedTree tree(
        onePicker("cupertinopicker", R"("selectedindex":"2","itemextent":"32")", ids, rows), "page",
        {400, 400});
    ASSERT_EQ(wheels(tree).size(), 1u);
    WheelItem* wheel = wheels(tree).front();
    EXPECT_EQ(wheel->selected(), 2);
    wheel->forceActiveFocus(Qt::TabFocusReason);
    pressKey(tree, Qt::Key_PageDown);
    waitForRest(tree, wheel);
    EXPECT_EQ(wheel->selected(), 7);
    const std::vector<Event> sent = {{"p", "change", "3"},
                                     {"p", "change", "4"},
                                     {"p", "change", "5"},
                                     {"p", "change", "6"},
                                     {"p", "change", "7"}};
    EXPECT_EQ(tree.backend.events, sent);
    EXPECT_EQ(tree.store.state().controls.value("p").attrString("selectedindex"), "7");
    // The server's later "selectedIndex" is not read again.
    tree.setAttrs("p", R"({"selectedindex":"0"})");
    EXPECT_EQ(wheel->selected(), 7);
}

TEST(CupertinoPicker, TurnsByMouseWheelNotchesDragsAndClicks) {
    const auto [ids, rows] = textRows(20);
    MountedTree tree(onePicker("cupertinopicker", R"("selectedindex":"5")", ids, rows), "page",
                     {400, 400});
    WheelItem* wheel = wheels(tree).front();
    // The wheel's centre in scene coordinates, which the test uses as a window point for events.
    const QPoint middle =
        wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2)).toPoint();
    // Two notches down turn two rows on.
    for (int notch = 0; notch < 2; ++notch) {
        // A delta of -120 on the y axis is one notch downward; two notches move the wheel from row
        // 5 to row 7.
        QWheelEvent event(middle, tree.window.mapToGlobal(middle), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&tree.window, &event);
    }
    waitForRest(tree, wheel);
    EXPECT_EQ(wheel->selected(), 7);
    // Dragging up by three rows' height turns three rows on, and it settles on a whole row.
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, middle);
    // Eight 12-pixel moves reach the 96 pixels above the middle where the button is released; the
    // wheel goes from row 7 to row 10.
    for (int step = 1; step <= 8; ++step) {
        QTest::mouseMove(&tree.window, middle - QPoint(0, step * 12), 20);
    }
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, middle - QPoint(0, 96), 300);
    waitForRest(tree, wheel);
    EXPECT_EQ(wheel->selected(), 10);
    // A click on the row above the front one turns it to the front.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, middle - QPoint(0, 24));
    waitForRest(tree, wheel);
    EXPECT_EQ(wheel->selected(), 9);
    EXPECT_EQ(eventsNamed(tree, "change").back(), (Event{"p", "change", "9"}));
}

TEST(CupertinoPicker, ALoopingWheelGoesRoundAndADisabledOneDoesNotTurn) {
    const auto [ids, rows] = textRows(4);
    MountedTree tree(
        onePicker("cupertinopicker", R"("looping":"true","selectedindex":"3")", ids, rows), "page",
        {400, 400});
    WheelItem* wheel = wheels(tree).front();
    wheel->forceActiveFocus(Qt::TabFocusReason);
    // The wheel loops over 4 rows, so Down from row 3 wraps to row 0 with a single "change".
    pressKey(tree, Qt::Key_Down);
    waitForRest(tree, wheel);
    EXPECT_EQ(wheel->selected(), 0);
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"p", "change", "0"}}));

    MountedTree disabled(onePicker("cupertinopicker", R"("disabled":"true")", ids, rows), "page",
                         {400, 400});
    WheelItem* still = wheels(disabled).front();
    EXPECT_FALSE(still->activeFocusOnTab());
    const QPoint middle =
        still->mapToScene(QPointF(still->width() / 2, still->height() / 2)).toPoint();
    // Subtracting -24 clicks 24 pixels below the middle. A disabled wheel stays on row 0, the
    // default, and sends nothing.
    QTest::mouseClick(&disabled.window, Qt::LeftButton, {}, middle - QPoint(0, -24));
    QTest::qWait(300);
    EXPECT_EQ(still->selected(), 0);
    EXPECT_TRUE(disabled.backend.events.empty());
}

// Each case starts from 3723 s (1 h 2 min 3 s) and moves one wheel down by one row. Seconds give
// 3724; hours give 7323. With mode "hm" the minutes give 1 h 3 min = 3780, because that mode drops
// the seconds. With mode "ms" and a 5-second step the seconds give 2 min 5 s = 125, without the
// hour. A 15-minute step turns 2 minutes into 15 and gives 4503.
TEST(CupertinoTimerPicker, SendsTheDurationInWholeSeconds) {
    struct Case {
        const char* attrs;
        size_t wheels;
        int turn;  // which shown wheel the keys turn
        const char* sent;
    };
    // From 1 h 2 min 3 s: one row down on a wheel.
    const Case cases[] = {
        {R"("value":"3723")", 3, 2, "3724"},
        {R"("value":"3723")", 3, 0, "7323"},
        {R"("value":"3723","mode":"hm")", 2, 1, "3780"},
        {R"("value":"3723","mode":"ms","secondinterval":"5")", 2, 1, "125"},
        {R"("value":"3723","minuteinterval":"15")", 3, 1, "4503"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(onePicker("cupertinotimerpicker", QString::fromUtf8(c.attrs)), "page",
                         {400, 400});
        std::vector<WheelItem*> shown;
        for (WheelItem* wheel : wheels(tree)) {
            // Only wheels that are visible, have a parent and have a width count as shown, so the
            // wheels of parts the mode leaves out are skipped.
            if (wheel->isVisible() && wheel->parentItem() != nullptr && wheel->width() > 0) {
                shown.push_back(wheel);
            }
        }
        ASSERT_EQ(shown.size(), c.wheels);
        // Sorting by x turns `turn` into an index from left to right.
        std::sort(shown.begin(), shown.end(),
                  [](WheelItem* a, WheelItem* b) { return a->x() < b->x(); });
        shown[size_t(c.turn)]->forceActiveFocus(Qt::TabFocusReason);
        pressKey(tree, Qt::Key_Down);
        waitForRest(tree, shown[size_t(c.turn)]);
        EXPECT_EQ(tree.backend.events,
                  (std::vector<Event>{{"p", "change", QString::fromUtf8(c.sent)}}));
        // The same number goes out both as the "change" event and as the "value" update.
        EXPECT_EQ(tree.backend.updates,
                  (std::vector<Event>{{"p", "value", QString::fromUtf8(c.sent)}}));
    }
}

namespace {

// The picker's wheels from left to right.
std::vector<WheelItem*> wheelsInOrder(const MountedTree& tree) {
    std::vector<WheelItem*> found = wheels(tree);
    std::sort(found.begin(), found.end(),
              [](WheelItem* a, WheelItem* b) { return a->x() < b->x(); });
    return found;
}

}  // namespace

// Examples from 13:45 in time mode: the hour wheel moves 1 PM to 2 PM (14:45); the AM/PM wheel
// moved up gives 01:45; a 24-hour hour wheel two rows down gives 15:45. On dates, the first wheel
// is year, day or month depending on dateorder. 31 January moved one month becomes 29 February,
// because 2024 is a leap year. A 15-minute step moves 45 up to 30. Each sent value carries
// milliseconds (".000").
TEST(CupertinoDatePicker, TurningAWheelSendsTheMomentAsIsoText) {
    struct Case {
        const char* attrs;
        size_t wheels;
        int turn;
        int rows;
        const char* sent;
    };
    const Case cases[] = {
        {R"("value":"2024-05-05T13:44:00","datepickermode":"time")", 3, 1, 1,
         "2024-05-05T13:45:00.000"},
        // Hour 1 PM turned to 2 PM; then the other half of the day.
        {R"("value":"2024-05-05T13:45:00","datepickermode":"time")", 3, 0, 1,
         "2024-05-05T14:45:00.000"},
        {R"("value":"2024-05-05T13:45:00","datepickermode":"time")", 3, 2, -1,
         "2024-05-05T01:45:00.000"},
        {R"("value":"2024-05-05T13:45:00","datepickermode":"time","use24hformat":"true")", 2, 0, 2,
         "2024-05-05T15:45:00.000"},
        {R"("value":"2024-05-05T13:45:00","datepickermode":"date","dateorder":"ymd")", 3, 0, 1,
         "2025-05-05T13:45:00.000"},
        {R"("value":"2024-05-05T13:45:00","datepickermode":"date","dateorder":"dmy")", 3, 0, 1,
         "2024-05-06T13:45:00.000"},
        // 31 January turned to February keeps to the month's last day.
        {R"("value":"2024-01-31T08:00:00","datepickermode":"date","dateorder":"mdy")", 3, 0, 1,
         "2024-02-29T08:00:00.000"},
        {R"("value":"2024-05-05T13:45:00","datepickermode":"monthYear","dateorder":"mdy")", 2, 0, 1,
         "2024-06-05T13:45:00.000"},
        {R"("value":"2024-05-05T13:45:00","minuteinterval":"15","datepickermode":"dateAndTime")", 4,
         2, -1, "2024-05-05T13:30:00.000"},
        {R"("value":"2024-05-05T13:45:00","datepickermode":"dateAndTime")", 4, 0, 1,
         "2024-05-06T13:45:00.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(onePicker("cupertinodatepicker", QString::fromUtf8(c.attrs)), "page",
                         {400, 400});
        const std::vector<WheelItem*> shown = wheelsInOrder(tree);
        ASSERT_EQ(shown.size(), c.wheels);
        WheelItem* wheel = shown[size_t(c.turn)];
        wheel->forceActiveFocus(Qt::TabFocusReason);
        // The sign of `rows` picks the key (positive presses Down, negative presses Up), and its
        // size is the number of presses.
        for (int i = 0; i < std::abs(c.rows); ++i) {
            pressKey(tree, c.rows > 0 ? Qt::Key_Down : Qt::Key_Up);
        }
        waitForRest(tree, wheel);
        ASSERT_FALSE(tree.backend.events.empty());
        // Only the last event is checked, because a turn may send more than one.
        EXPECT_EQ(tree.backend.events.back(), (Event{"p", "change", QString::fromUtf8(c.sent)}));
        EXPECT_EQ(tree.store.state().controls.value("p").attrString("value"),
                  QString::fromUtf8(c.sent));
    }
}

// The default mode shows four wheels. Two rows down on the second wheel would go past lastdate
// 14:00, so the picker turns back: it sends 14:00 only once and leaves the second and third wheels
// on rows 2 and 0.
TEST(CupertinoDatePicker, TurnsBackToTheLastDateAllowed) {
    MountedTree tree(onePicker("cupertinodatepicker",
                               R"("value":"2024-05-05T13:45:00","lastdate":"2024-05-05T14:00:00")"),
                     "page", {400, 400});
    const std::vector<WheelItem*> shown = wheelsInOrder(tree);
    ASSERT_EQ(shown.size(), 4u);
    shown[1]->forceActiveFocus(Qt::TabFocusReason);
    pressKey(tree, Qt::Key_Down);
    pressKey(tree, Qt::Key_Down);
    for (WheelItem* wheel : shown) {
        waitForRest(tree, wheel);
    }
    // Waits past the wheels' rest so that the turn back can finish before the events are read.
    QTest::qWait(400);
    EXPECT_EQ(tree.backend.events,
              (std::vector<Event>{{"p", "change", "2024-05-05T14:00:00.000"}}));
    EXPECT_EQ(shown[1]->selected(), 2);
    EXPECT_EQ(shown[2]->selected(), 0);
}

TEST(CupertinoDatePicker, SettingsThatCannotHoldShowTheError) {
    // Each setting conflicts with the value: 7 does not divide 60, 45 is not a multiple of 10, the
    // value lies before firstdate, and 2024 is after maximumyear. Each case expects an ErrorItem
    // with the "CupertinoDatePicker Error: " prefix and no wheels.
    const char* cases[] = {
        R"("value":"2024-05-05T13:45:00","minuteinterval":"7")",
        R"("value":"2024-05-05T13:45:00","minuteinterval":"10")",
        R"("value":"2024-05-05T13:45:00","firstdate":"2025-01-01T00:00:00")",
        R"("value":"2024-05-05T13:45:00","maximumyear":"2020")",
    };
    for (const char* attrs : cases) {
        SCOPED_TRACE(attrs);
        MountedTree tree(onePicker("cupertinodatepicker", QString::fromUtf8(attrs)), "page",
                         {400, 400});
        ErrorItem* error = findItem<ErrorItem>(tree.item("p"));
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE(error->message().startsWith("CupertinoDatePicker Error: "))
            << error->message().toStdString();
        EXPECT_TRUE(wheels(tree).empty());
    }
}

TEST(CupertinoDatePicker, ANewDateOrderFromTheServerReordersTheWheels) {
    MountedTree tree(
        onePicker("cupertinodatepicker",
                  R"("value":"2024-05-05T13:45:00","datepickermode":"date","dateorder":"ymd")"),
        "page", {400, 400});
    ASSERT_EQ(wheelsInOrder(tree).size(), 3u);
    // Year rows count from year 1, so 2024 sits at row 2023.
    EXPECT_EQ(wheelsInOrder(tree).front()->selected(), 2023);  // the year 2024, from year 1
    // Switching to dmy keeps the same moment: day 5 on row 4, May on row 4 and 2024 on row 2023.
    // Nothing is sent.
    tree.setAttrs("p", R"({"dateorder":"dmy"})");
    const std::vector<WheelItem*> shown = wheelsInOrder(tree);
    ASSERT_EQ(shown.size(), 3u);
    // Day 5, May, 2024: the moment shown stays the same.
    EXPECT_EQ(shown[0]->selected(), 4);
    EXPECT_EQ(shown[1]->selected(), 4);
    EXPECT_EQ(shown[2]->selected(), 2023);
    EXPECT_TRUE(tree.backend.events.empty());
}
