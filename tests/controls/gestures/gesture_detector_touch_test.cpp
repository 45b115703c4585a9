/*
 * Checks the gesture detector under touch input: finger taps, two-finger pinches, touchpad zoom
 * gestures, multi-finger taps and long presses, and the device filter. Input goes in through QTest
 * touch events on a touch screen device, or through the window system's native gesture calls on a
 * touchpad device. Each device is created once and shared by every test. Results are read with the
 * same event helpers used for mouse tests.
 */
#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QTest>
#include <cmath>

#include "controls/gestures/gesture_detector_test_support.h"

namespace {

QPointingDevice* touchScreen() {
    // Created on first use and kept for the process, so every test sends through the same device.
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

QPointingDevice* touchPad() {
    static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
    return device;
}

}  // namespace

TEST(GestureDetectorTouch, AFingerTapIsATouchTap) {
    MountedTree tree(detectorPage(R"("ontap":"true","ontapdown":"true")"), "root", {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    // Touch point 0 pressed and released at one spot.
    QTest::touchEvent(&tree.window, touchScreen()).press(0, {40, 30});
    QTest::touchEvent(&tree.window, touchScreen()).release(0, {40, 30});
    EXPECT_EQ(eventNames(tree), (QStringList{"tap_down", "tap"}));
    EXPECT_EQ(eventData(tree, "tap_down"),
              std::vector<QString>{R"({"kind":"touch","lx":40.0,"ly":30.0,"gx":40.0,"gy":30.0})"});
}

// Two fingers that spread to twice their distance and turn a quarter make a scale of 2 and a
// rotation of pi / 2.
TEST(GestureDetectorTouch, TwoFingersPinch) {
    MountedTree tree(
        detectorPage(R"("onscalestart":"true","onscaleupdate":"true","onscaleend":"true")"), "root",
        {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    // The fingers start 20 px apart on a horizontal line through 100, 100.
    QTest::touchEvent(&tree.window, touchScreen()).press(0, {90, 100}).press(1, {110, 100});
    // They end 40 px apart on a vertical line through the same centre: twice the distance, a
    // quarter turn.
    QTest::touchEvent(&tree.window, touchScreen()).move(0, {100, 80}).move(1, {100, 120});
    QTest::touchEvent(&tree.window, touchScreen()).release(0, {100, 80}).release(1, {100, 120});
    EXPECT_EQ(eventNames(tree), (QStringList{"scale_start", "scale_update", "scale_end"}));
    EXPECT_EQ(
        eventData(tree, "scale_start"),
        std::vector<QString>{R"({"fpx":100.0,"fpy":100.0,"lfpx":100.0,"lfpy":100.0,"pc":2})"});
    const QString update = eventData(tree, "scale_update").at(0);
    EXPECT_DOUBLE_EQ(number(update, "s"), 2);
    EXPECT_NEAR(number(update, "r"), M_PI / 2, 1e-9);
    EXPECT_EQ(number(update, "pc"), 2);
}

TEST(GestureDetectorTouch, TouchpadPinchScales) {
    MountedTree tree(
        detectorPage(R"("onscalestart":"true","onscaleupdate":"true","onscaleend":"true")"), "root",
        {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    const QPointF at(60, 70);
    const QPointF global = tree.window.mapToGlobal(at);
    qint64 timestamp = 5000;
    for (const auto& [type, value] :
         std::vector<std::pair<Qt::NativeGestureType, double>>{{Qt::BeginNativeGesture, 0},
                                                               {Qt::ZoomNativeGesture, 0.5},
                                                               {Qt::ZoomNativeGesture, 1.0},
                                                               {Qt::EndNativeGesture, 0}}) {
        // Begin and end frame two zooms, 10 ms apart; the last argument is the finger count.
        QWindowSystemInterface::handleGestureEventWithRealValue(
            &tree.window, timestamp += 10, touchPad(), type, value, at, global, 2);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(eventNames(tree),
              (QStringList{"scale_start", "scale_update", "scale_update", "scale_end"}));
    // The scale compounds as 1 + value: 1 + 0.5 = 1.5 after the first zoom, then 1.5 × (1 + 1.0) =
    // 3.
    EXPECT_DOUBLE_EQ(number(eventData(tree, "scale_update").at(1), "s"), 3);
}

// Multi-finger taps: as many fingers as "multiTapTouches" down together report true, a finger
// lifted reports false; held for a second they make a long press.
TEST(GestureDetectorTouch, MultiTapAndMultiLongPress) {
    struct Case {
        const char* name;
        int holdMs;
        QStringList expected;
    };
    const Case cases[] = {
        {"held", 1200, {"multi_tap", "multi_long_press", "multi_tap", "multi_tap"}},
        {"lifted early", 200, {"multi_tap", "multi_tap", "multi_tap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(
            detectorPage(R"("onmultitap":"true","onmultilongpress":"true","multitaptouches":"2")"),
            "root", {300, 300});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        // Both fingers go down together, matching "multitaptouches" 2, which reports true.
        QTest::touchEvent(&tree.window, touchScreen()).press(0, {50, 50}).press(1, {80, 50});
        QTest::qWait(c.holdMs);
        // Finger 0 is lifted while finger 1 stays down and is reported as stationary.
        QTest::touchEvent(&tree.window, touchScreen()).release(0, {50, 50}).stationary(1);
        QTest::touchEvent(&tree.window, touchScreen()).release(1, {80, 50});
        // After an early lift, waits a second so a long press would have fired had lifting not
        // cancelled it.
        QTest::qWait(c.holdMs < 1000 ? 1000 : 0);
        EXPECT_EQ(eventNames(tree), c.expected);
        // The first report is true, when the fingers touch; the last is false, after a finger has
        // lifted.
        EXPECT_EQ(eventData(tree, "multi_tap").front(), "true");
        EXPECT_EQ(eventData(tree, "multi_tap").back(), "false");
    }
}

TEST(GestureDetectorTouch, OnlyAllowedDevicesStartGestures) {
    MountedTree tree(detectorPage(R"("ontap":"true","alloweddevices":"[\"mouse\"]")"), "root",
                     {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    // A touch tap from a device outside the allowed list is ignored.
    QTest::touchEvent(&tree.window, touchScreen()).press(0, {40, 30});
    QTest::touchEvent(&tree.window, touchScreen()).release(0, {40, 30});
    EXPECT_TRUE(eventNames(tree).isEmpty());
    // The same spot clicked with the mouse is let through.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(eventNames(tree), QStringList{"tap"});
}
