/*
 * Checks what a gesture detector sends to the backend for mouse clicks, moves, wheel turns and a
 * held press, given its attributes. Each test mounts detectorPage in a 300 × 300 window, where
 * local and window positions agree. Input goes through mouseAt with chosen time stamps, so
 * intervals between events are exact. Results are read back with eventNames, eventData and number.
 * Also covered: how the update interval rule thins drag and hover updates, the error shown when no
 * handler is set, the cursor, and the debug lines written per event.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "base/debug_print.h"
#include "controls/core/error_item.h"
#include "controls/gestures/gesture_detector_test_support.h"
#include "support/page_test_support.h"

namespace {

using Event = RecordingBackend::Event;

}  // namespace

TEST(GestureDetector, TapsAndSecondaryTapsReportInOrder) {
    struct Case {
        const char* attrs;
        Qt::MouseButton button;
        QStringList expected;
    };
    // With all three flags set, one left click gives down, up and tap in that order; with "ontap"
    // alone, only the tap is sent.
    const Case cases[] = {
        {R"("ontap":"true","ontapdown":"true","ontapup":"true")",
         Qt::LeftButton,
         {"tap_down", "tap_up", "tap"}},
        {R"("ontap":"true")", Qt::LeftButton, {"tap"}},
        // A right click is a secondary tap, not a tap.
        {R"("ontap":"true","onsecondarytap":"true","onsecondarytapdown":"true","onsecondarytapup":"true")",
         Qt::RightButton,
         {"secondary_tap_down", "secondary_tap_up", "secondary_tap"}},
        // A disabled detector still reports.
        {R"("ontap":"true","disabled":"true")", Qt::LeftButton, {"tap"}},
        // Devices other than the mouse only: the click is not seen.
        {R"("ontap":"true","alloweddevices":"[\"touch\",\"pen\"]")", Qt::LeftButton, {}},
        {R"("ontap":"true","alloweddevices":"[\"Mouse\"]")", Qt::LeftButton, {"tap"}},
        // Not a list: every device.
        {R"("ontap":"true","alloweddevices":"{\"a\":1}")", Qt::LeftButton, {"tap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(detectorPage(QLatin1String(c.attrs)), "root", {300, 300});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        // 40, 30 lies inside the 200 × 200 content.
        QTest::mouseClick(&tree.window, c.button, {}, QPoint(40, 30));
        EXPECT_EQ(eventNames(tree), c.expected);
    }
}

TEST(GestureDetector, TapDownCarriesTheMouseAndBothPositions) {
    MountedTree tree(detectorPage(R"("ontapdown":"true","ontapup":"true")"), "root", {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, QPoint(40, 30));
    // kind names the device; lx/ly are local and gx/gy global, equal here because the detector
    // sits at the window's top left.
    EXPECT_EQ(eventData(tree, "tap_down"),
              std::vector<QString>{R"({"kind":"mouse","lx":40.0,"ly":30.0,"gx":40.0,"gy":30.0})"});
    // The up event carries the same data as the down event for a click that does not move.
    EXPECT_EQ(eventData(tree, "tap_up"), eventData(tree, "tap_down"));
}

TEST(GestureDetector, DoubleTapReplacesTheSecondTap) {
    MountedTree tree(
        detectorPage(R"("ontap":"true","ondoubletap":"true","ondoubletapdown":"true")"), "root",
        {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    const QPointF at(50, 50);
    // The first press and release, 50 ms apart, give a plain tap.
    mouseAt(tree.window, QEvent::MouseButtonPress, at, 1000);
    mouseAt(tree.window, QEvent::MouseButtonRelease, at, 1050);
    // The second press, 150 ms after the first release, counts as a double tap's down. Its release
    // sends double_tap instead of a second tap.
    mouseAt(tree.window, QEvent::MouseButtonPress, at, 1200);
    mouseAt(tree.window, QEvent::MouseButtonRelease, at, 1250);
    // Too late for another double tap: a tap again.
    mouseAt(tree.window, QEvent::MouseButtonPress, at, 2000);
    mouseAt(tree.window, QEvent::MouseButtonRelease, at, 2050);
    EXPECT_EQ(eventNames(tree), (QStringList{"tap", "double_tap_down", "double_tap", "tap"}));
}

// Drag and hover updates go through when more than the interval has passed since the last one
// that went, and their deltas cover everything since then.
TEST(GestureDetector, UpdatesFollowTheIntervalRule) {
    struct Case {
        const char* name;
        const char* attrs;
        const char* event;
        bool hover;
        int interval;
        int stepMs;
        int steps;
        int expectedReports;
    };
    // For 16 ms steps with a 100 ms interval, an update needs a gap over 100 ms, that is 7 steps
    // (112 ms). Updates fall on steps 1, 8, …, 64, which makes 10.
    const Case cases[] = {
        {"pan every 16 ms, interval 100", R"("onpanupdate":"true","draginterval":"100")",
         "pan_update", false, 100, 16, 64, 10},
        // Two updates in the same millisecond: only the first.
        {"pan twice per millisecond", R"("onpanupdate":"true")", "pan_update", false, 0, 0, 2, 1},
        {"pan each millisecond", R"("onpanupdate":"true")", "pan_update", false, 0, 1, 5, 5},
        {"vertical drag, interval 50", R"("onverticaldragupdate":"true","draginterval":"50")",
         "vertical_drag_update", false, 50, 10, 30, 5},
        {"hover every 16 ms, interval 100", R"("onhover":"true","hoverinterval":"100")", "hover",
         true, 100, 16, 64, 10},
        {"hover twice per millisecond", R"("onhover":"true")", "hover", true, 0, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(detectorPage(QLatin1String(c.attrs)), "root", {300, 300});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        const QPointF start(20, 20);
        const qint64 t0 = 10'000;
        if (c.hover) {
            // For hover the pointer arrives without a button; otherwise a left press starts the
            // drag.
            mouseAt(tree.window, QEvent::MouseMove, start, t0, Qt::NoButton);
        } else {
            mouseAt(tree.window, QEvent::MouseButtonPress, start, t0);
        }
        const Qt::MouseButton held = c.hover ? Qt::NoButton : Qt::LeftButton;
        // The first move comes 200 ms later, so that the first update always goes.
        for (int i = 1; i <= c.steps; ++i) {
            const QPointF at = start + QPointF(i * 2, i * 2);
            mouseAt(tree.window, QEvent::MouseMove, at, t0 + 200 + i * c.stepMs, held);
        }
        const QPointF end = start + QPointF(c.steps * 2, c.steps * 2);
        if (!c.hover) {
            // The release comes 1 ms after the last move.
            mouseAt(tree.window, QEvent::MouseButtonRelease, end,
                    t0 + 200 + c.steps * c.stepMs + 1);
        }
        const std::vector<QString> reports = eventData(tree, QLatin1String(c.event));
        EXPECT_EQ(int(reports.size()), c.expectedReports);
        // The deltas add up to the way from the start to the last report.
        double sum = 0;
        qint64 lastTs = -1;
        for (const QString& report : reports) {
            sum += number(report, "dy");
            const double ts = number(report, "ts");
            if (lastTs >= 0) {
                // Consecutive reports are strictly more than the interval apart.
                EXPECT_GT(ts - lastTs, c.interval) << report.toStdString();
            }
            lastTs = qint64(ts);
        }
        ASSERT_FALSE(reports.empty());
        // Summing every reported dy gives the distance from the start to the last report's
        // position, so moves that were dropped are folded into the next delta.
        EXPECT_DOUBLE_EQ(sum, number(reports.back(), "ly") - start.y());
    }
}

// The first update's delta runs from where the gesture began, even when its start is not
// asked for.
TEST(GestureDetector, FirstDeltaRunsFromTheStart) {
    struct Case {
        const char* attrs;
        const char* event;
        const char* unsent;
    };
    const Case cases[] = {
        {R"("onpanupdate":"true")", "pan_update", "pan_start"},
        {R"("onhorizontaldragupdate":"true")", "horizontal_drag_update", "horizontal_drag_start"},
        {R"("onhover":"true")", "hover", "enter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(detectorPage(QLatin1String(c.attrs)), "root", {300, 300});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        // Hover needs an entry from outside and no button; the drag cases press at the start
        // point.
        const bool hover = QLatin1String(c.event) == QLatin1String("hover");
        const Qt::MouseButton held = hover ? Qt::NoButton : Qt::LeftButton;
        if (hover) {
            // From outside the detector into it: the entry is where hovering starts.
            mouseAt(tree.window, QEvent::MouseMove, {250, 250}, 100, Qt::NoButton);
            mouseAt(tree.window, QEvent::MouseMove, {30, 40}, 120, Qt::NoButton);
        } else {
            mouseAt(tree.window, QEvent::MouseButtonPress, {30, 40}, 120);
        }
        mouseAt(tree.window, QEvent::MouseMove, {55, 42}, 140, held);
        mouseAt(tree.window, QEvent::MouseMove, {65, 44}, 160, held);
        const std::vector<QString> updates = eventData(tree, QLatin1String(c.event));
        ASSERT_EQ(updates.size(), 2u);
        // The first delta is measured from the press or entry at 30, 40: 55 − 30 = 25 and 42 − 40
        // = 2.
        EXPECT_EQ(number(updates[0], "dx"), 25);
        EXPECT_EQ(number(updates[0], "dy"), 2);
        // The second delta runs from the previous update: 65 − 55 = 10.
        EXPECT_EQ(number(updates[1], "dx"), 10);
        // The start event was not asked for and is not sent, yet its position still anchors the
        // first delta.
        EXPECT_TRUE(eventData(tree, QLatin1String(c.unsent)).empty());
    }
}

TEST(GestureDetector, DragsReportTheirAxisAndEndWithAVelocity) {
    MountedTree tree(
        detectorPage(
            R"("onhorizontaldragstart":"true","onhorizontaldragupdate":"true","onhorizontaldragend":"true")"),
        "root", {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    mouseAt(tree.window, QEvent::MouseButtonPress, {20, 20}, 1000);
    for (int i = 1; i <= 5; ++i) {
        // Five moves, 10 px to the right every 10 ms, from x 20 to 70.
        mouseAt(tree.window, QEvent::MouseMove, {20.0 + i * 10, 20}, 1000 + i * 10);
    }
    // Released 1 ms after the last move, at the same point.
    mouseAt(tree.window, QEvent::MouseButtonRelease, {70, 20}, 1051);
    EXPECT_EQ(eventNames(tree).first(), "horizontal_drag_start");
    EXPECT_EQ(eventData(tree, "horizontal_drag_start"),
              std::vector<QString>{
                  R"({"kind":"mouse","lx":20.0,"ly":20.0,"gx":20.0,"gy":20.0,"ts":1000})"});
    const std::vector<QString> updates = eventData(tree, "horizontal_drag_update");
    ASSERT_EQ(updates.size(), 5u);
    // pd is the primary delta, along the drag's horizontal axis.
    EXPECT_EQ(
        updates[0],
        R"({"dx":10.0,"dy":0.0,"pd":10.0,"lx":30.0,"ly":20.0,"gx":30.0,"gy":20.0,"ts":1010})");
    const std::vector<QString> ends = eventData(tree, "horizontal_drag_end");
    ASSERT_EQ(ends.size(), 1u);
    // 50 pixels in 50 ms (the release adds no movement).
    EXPECT_NEAR(number(ends[0], "pv"), 1000, 1);
    EXPECT_EQ(number(ends[0], "vy"), 0);
    // No tap came of it.
    EXPECT_FALSE(eventNames(tree).contains("tap"));
}

TEST(GestureDetector, AButtonInsideStillWorks) {
    const QString button = QStringLiteral(
        R"({"i":"content","p":"gd","t":"elevatedbutton","n":"content","text":"Press","onclick":"true"})");
    struct Case {
        const char* attrs;
        QStringList detectorEvents;
    };
    // Tap handlers fire alongside the button's click, a pan sees nothing, and the entry is
    // reported. There is no exit because the pointer stays on the button.
    const Case cases[] = {
        {R"("ontap":"true","ontapdown":"true")", {"tap_down", "tap"}},
        {R"("onpanupdate":"true")", {}},
        {R"("onenter":"true","onexit":"true")", {"enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(detectorPage(QLatin1String(c.attrs), button), "root", {300, 300});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        // The click is aimed at the button's centre, wherever layout put it.
        const QPoint center = tree.rect("content").center().toPoint();
        // From outside the detector onto the button.
        mouseAt(tree.window, QEvent::MouseMove, {290, 290}, 100, Qt::NoButton);
        mouseAt(tree.window, QEvent::MouseMove, center, 200, Qt::NoButton);
        QTest::mouseClick(&tree.window, Qt::LeftButton, {}, center);
        // The button's events are recorded under its own id "content".
        EXPECT_EQ(eventNames(tree, "content"), QStringList{"click"});
        EXPECT_EQ(eventNames(tree), c.detectorEvents);
    }
}

TEST(GestureDetector, WithoutAnyHandlerShowsTheError) {
    struct Case {
        const char* attrs;
        bool error;
    };
    // "ontap":"false" and an interval alone count as no handler. So does an unknown cursor name,
    // while a known cursor or a scroll handler is enough.
    const Case cases[] = {
        {"", true},
        {R"("ontap":"false","draginterval":"10")", true},
        // An unknown cursor name is no cursor.
        {R"("mousecursor":"sparkly")", true},
        {R"("mousecursor":"click")", false},
        {R"("onscroll":"true")", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(detectorPage(QLatin1String(c.attrs)), "root", {300, 300});
        auto* error = findItem<ErrorItem>(tree.item("gd"));
        // An error box appears exactly when the case expects one.
        ASSERT_EQ(error != nullptr, c.error);
        if (c.error) {
            EXPECT_EQ(error->message(),
                      "GestureDetector should have at least one event handler defined");
            // A flag mends it in place.
            tree.setAttrs("gd", R"({"ontap":"true"})");
            EXPECT_EQ(findItem<ErrorItem>(tree.item("gd")), nullptr);
        }
    }
}

TEST(GestureDetector, TheCursorIsTheOneAskedFor) {
    MountedTree tree(detectorPage(R"("mousecursor":"grab")"), "root", {300, 300});
    // Only checked to be non-null; the cursor search walks up from the content instead.
    QQuickItem* detector = findItem<QQuickItem>(tree.item("gd"));
    ASSERT_NE(detector, nullptr);
    bool found = false;
    // The cursor may be set on any ancestor of the content, so the whole parent chain is searched
    // for the open hand that "grab" asks for.
    for (QQuickItem* item = tree.item("content"); item != nullptr; item = item->parentItem()) {
        if (item->cursor().shape() == Qt::OpenHandCursor) {
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST(GestureDetector, HoverEntersAndExits) {
    MountedTree tree(detectorPage(R"("onenter":"true","onexit":"true","onhover":"true")"), "root",
                     {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    // Starts outside the detector, so the next move is an entry.
    mouseAt(tree.window, QEvent::MouseMove, {250, 250}, 100, Qt::NoButton);
    mouseAt(tree.window, QEvent::MouseMove, {30, 40}, 200, Qt::NoButton);
    mouseAt(tree.window, QEvent::MouseMove, {35, 40}, 300, Qt::NoButton);
    mouseAt(tree.window, QEvent::MouseMove, {250, 250}, 400, Qt::NoButton);
    // Only the second move inside, at 300, is a hover; the entry move itself is reported as
    // "enter", not "hover".
    EXPECT_EQ(eventNames(tree), (QStringList{"enter", "hover", "exit"}));
    EXPECT_EQ(eventData(tree, "enter"),
              std::vector<QString>{
                  R"({"ts":200,"kind":"mouse","gx":30.0,"gy":40.0,"lx":30.0,"ly":40.0})"});
    EXPECT_EQ(
        eventData(tree, "hover"),
        std::vector<QString>{
            R"({"ts":300,"kind":"mouse","gx":35.0,"gy":40.0,"lx":35.0,"ly":40.0,"dx":5.0,"dy":0.0})"});
}

TEST(GestureDetector, WheelReportsScrollInPixels) {
    MountedTree tree(detectorPage(R"("onscroll":"true")"), "root", {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    // A vertical angle delta of −120 with no pixel delta.
    QWheelEvent wheel({40, 30}, tree.window.mapToGlobal(QPointF(40, 30)), {}, {0, -120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&tree.window, &wheel);
    // The −120 angle delta is reported as dy +48 px.
    EXPECT_EQ(
        eventData(tree, "scroll"),
        std::vector<QString>{R"({"gx":40.0,"gy":30.0,"lx":40.0,"ly":30.0,"dx":0.0,"dy":48.0})"});
}

TEST(GestureDetector, LongPressStartsAfterHalfASecond) {
    MountedTree tree(
        detectorPage(R"("ontap":"true","onlongpressstart":"true","onlongpressend":"true")"), "root",
        {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    // Uses real presses with no chosen time stamps, so the long press fires from a timer.
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, QPoint(40, 30));
    // QTRY_COMPARE polls the event loop until the long press starts or its timeout runs out.
    QTRY_COMPARE(eventNames(tree), QStringList{"long_press_start"});
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, QPoint(40, 30));
    // The release after a long press ends it, and no tap is sent, though "ontap" is set.
    EXPECT_EQ(eventNames(tree), (QStringList{"long_press_start", "long_press_end"}));
    EXPECT_EQ(eventData(tree, "long_press_start"),
              std::vector<QString>{R"({"lx":40.0,"ly":30.0,"gx":40.0,"gy":30.0})"});
}

TEST(GestureDetector, EachEventWritesItsDebugLine) {
    QStringList lines;
    setDebugPrintEnabled(true);
    // Keeps only the detector's lines and drops anything else the page prints.
    setDebugPrintSink([&lines](const QString& line) {
        if (line.startsWith(QLatin1String("GestureDetector "))) {
            lines << line;
        }
    });
    {
        MountedTree tree(detectorPage(R"("ontap":"true","ontapdown":"true")"), "root", {300, 300});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        QTest::mouseClick(&tree.window, Qt::LeftButton, {}, QPoint(40, 30));
    }
    setDebugPrintEnabled(false);
    // Resets the sink so later tests do not write into the local list.
    setDebugPrintSink({});
    // The build line, then one line per event.
    EXPECT_EQ(lines, (QStringList{"GestureDetector build: gd", "GestureDetector gd tap_down",
                                  "GestureDetector gd tap"}));
}
