/*
 * Tests the interactive viewer by mounting a small page against a recording backend. Each test
 * then drives the viewer either through server method calls (zoom, pan, save_state, restore_state,
 * reset) or through synthetic mouse, wheel and touch input, and reads back the viewer's transform
 * or the ordered interaction events the backend recorded. The page builder, viewer lookup and
 * event-name helpers below are shared by every test. Clamping to the boundary is checked directly
 * as a free function on plain sizes, and a viewer with no content is expected to show an error
 * inside itself.
 */
#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QTest>

#include "controls/gestures/drag_test_support.h"
#include "controls/gestures/gesture_detector_test_support.h"
#include "controls/gestures/interactive_viewer_item.h"
#include "controls/gestures/view_transform.h"
#include "support/page_test_support.h"

namespace {

// A 200 × 200 viewer "iv" of a content "pic" laid out in it, at the top left of a 300 × 300
// window.
QString zoomablePage(const QString& attrs) {
    // A leading comma is added only for non-empty attrs, so an empty string still gives valid
    // JSON. For example, "maxscale":"1.5" ends up right after "height":"200".
    return pageWith(
        QStringLiteral(
            R"({"i":"root","p":"page","t":"stack","c":["iv"]},
            {"i":"iv","p":"root","t":"interactiveviewer","c":["pic"],"width":"200","height":"200"%1},
            {"i":"pic","p":"iv","t":"container","bgcolor":"blue"})")
            .arg(attrs.isEmpty() ? QString() : "," + attrs));
}

InteractiveViewerItem* viewerOf(const MountedTree& tree) {
    // Searches for the viewer item from the item mounted for "iv" rather than casting that item
    // itself.
    return findItem<InteractiveViewerItem>(tree.item("iv"));
}

QStringList viewerEventNames(const MountedTree& tree) {
    // Keeps every recorded event name in arrival order, with no filter by target, so tests compare
    // the viewer's whole start/update/end sequence.
    QStringList names;
    for (const RecordingBackend::Event& event : tree.backend.events) {
        names << event.name;
    }
    return names;
}

}  // namespace

TEST(InteractiveViewer, TheTransformationMethods) {
    using Args = QMap<QString, QString>;
    struct Call {
        const char* method;
        Args args;
    };
    struct Case {
        const char* name;
        std::vector<Call> calls;
        // Written as {scale, translation}; an empty translation means no offset.
        ViewTransform expected;
    };
    const Case cases[] = {
        // Beyond the user's limit of 2.5: the server's zoom is not held to it.
        {"zoom 2 twice gives 4", {{"zoom", {{"factor", "2"}}}, {"zoom", {{"factor", "2"}}}}, {4, {}}},
        {"a factor that is not a positive number does nothing",
         {{"zoom", {{"factor", "0"}}},
          {"zoom", {{"factor", "-2"}}},
          {"zoom", {{"factor", "abc"}}},
          {"zoom", {}}},
         {1, {}}},
        // A pan is in the content's units: at scale 2 it moves twice as far.
        {"pan after zoom", {{"zoom", {{"factor", "2"}}}, {"pan", {{"dx", "10"}, {"dy", "-5"}}}},
         {2, {20, -10}}},
        {"pan needs both", {{"pan", {{"dx", "10"}}}}, {1, {}}},
        {"save, pan, restore",
         {{"zoom", {{"factor", "1.5"}}},
          {"save_state", {}},
          {"pan", {{"dx", "30"}, {"dy", "40"}}},
          {"zoom", {{"factor", "2"}}},
          {"restore_state", {}}},
         {1.5, {}}},
        {"restore without a save does nothing",
         {{"pan", {{"dx", "3"}, {"dy", "4"}}}, {"restore_state", {}}},
         {1, {3, 4}}},
        {"reset at once", {{"zoom", {{"factor", "3"}}}, {"pan", {{"dx", "3"}, {"dy", "4"}}}, {"reset", {}}},
         {1, {}}},
    };
    // A fresh tree per case keeps the transform from one case out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(zoomablePage({}), "root", {300, 300});
        for (const Call& call : c.calls) {
            // Every call is expected to be accepted, even with a bad or missing factor. "Does
            // nothing" therefore means the transform stays the identity, not that the call is
            // refused.
            ASSERT_TRUE(callControlMethod(tree.backend, "iv", call.method, call.args));
        }
        EXPECT_EQ(viewerOf(tree)->transform(), c.expected);
    }
}

TEST(InteractiveViewer, AnAnimatedResetEndsAtTheIdentity) {
    MountedTree tree(zoomablePage({}), "root", {300, 300});
    // The animated reset and the later drawing check both need the window on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    callControlMethod(tree.backend, "iv", "zoom", {{"factor", "2"}});
    callControlMethod(tree.backend, "iv", "reset", {{"duration", "150"}});
    // Right after a 150 ms reset starts, the scale is still 2: an animated reset does not jump to
    // the end.
    EXPECT_EQ(viewerOf(tree)->transform().scale, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewerOf(tree)->transform() == ViewTransform{}; }));
    // The content is drawn as the transformation says.
    callControlMethod(tree.backend, "iv", "zoom", {{"factor", "2"}});
    callControlMethod(tree.backend, "iv", "pan", {{"dx", "-10"}, {"dy", "-20"}});
    // Worked check: zoom 2, then pan (-10,-20) in content units, gives translation (-20,-40).
    // Content point (10,10) maps to (10·2−20, 10·2−40) = (0,-20), and the viewer sits at the
    // window's origin, so scene and viewer coordinates agree.
    EXPECT_EQ(tree.item("pic")->mapToScene({10, 10}), QPointF(0, -20));
}

TEST(InteractiveViewer, DraggingPansWithinTheBoundary) {
    struct Case {
        const char* name;
        const char* attrs;
        double zoom;
        QPointF expected;  // translation after dragging 60 left and 30 up
    };
    const Case cases[] = {
        // The content fills the viewer at scale 1: nowhere to go.
        {"no room at scale 1", "", 1, {0, 0}},
        {"zoomed in", "", 2, {-60, -30}},
        // Room up to 200 (doubled) on each side; the drag goes as far as it goes.
        {"a margin at scale 1", R"("boundarymargin":"20")", 1, {-20, -20}},
        {"panning off", R"("panenabled":"false")", 2, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(zoomablePage(QLatin1String(c.attrs)), "root", {300, 300});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        callControlMethod(tree.backend, "iv", "zoom", {{"factor", QString::number(c.zoom)}});
        // Explicit timestamps, 100 ms apart, make the pointer's speed fixed rather than dependent
        // on real time.
        qint64 time = 1000;
        mouseAt(tree.window, QEvent::MouseButtonPress, {150, 150}, time += 100);
        // Three moves of (20,10) each end at (90,120), which is 60 left and 30 up from the press.
        for (int step = 1; step <= 3; ++step) {
            mouseAt(tree.window, QEvent::MouseMove, QPointF(150, 150) - QPointF(20, 10) * step,
                    time += 100);
        }
        // Held still before letting go: no glide.
        mouseAt(tree.window, QEvent::MouseButtonRelease, {90, 120}, time += 500);
        EXPECT_EQ(viewerOf(tree)->transform().translation, c.expected);
    }
}

TEST(InteractiveViewer, InteractionsReportStartUpdatesAndEnd) {
    struct Case {
        const char* name;
        const char* attrs;
        int stepMs;
        int steps;
        int updates;
    };
    const Case cases[] = {
        {"interval 0, every millisecond", R"("interactionupdateinterval":"0")", 1, 5, 5},
        {"interval 0, twice in one millisecond", R"("interactionupdateinterval":"0")", 0, 3, 1},
        {"the default 200 ms", "", 50, 12, 3},
        {"disabled: nothing reported", R"("disabled":"true","interactionupdateinterval":"0")", 1, 5,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(zoomablePage(QLatin1String(c.attrs)), "root", {300, 300});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
        callControlMethod(tree.backend, "iv", "zoom", {{"factor", "2"}});
        const qint64 t0 = 10'000;
        mouseAt(tree.window, QEvent::MouseButtonPress, {150, 150}, t0);
        for (int step = 1; step <= c.steps; ++step) {
            mouseAt(tree.window, QEvent::MouseMove, QPointF(150 - 4 * step, 150),
                    t0 + 300 + step * c.stepMs);
        }
        // The release comes 700 ms after the last move, so no glide follows the drag.
        mouseAt(tree.window, QEvent::MouseButtonRelease, QPointF(150 - 4 * c.steps, 150),
                t0 + 1000 + c.steps * c.stepMs);
        QStringList expected;
        // The expected list is start, N updates, end, or empty when no update is expected, as for
        // a disabled viewer.
        if (c.updates > 0) {
            expected << "interaction_start";
            for (int i = 0; i < c.updates; ++i) {
                expected << "interaction_update";
            }
            expected << "interaction_end";
        }
        EXPECT_EQ(viewerEventNames(tree), expected);
    }
    MountedTree tree(zoomablePage({}), "root", {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    callControlMethod(tree.backend, "iv", "zoom", {{"factor", "2"}});
    mouseAt(tree.window, QEvent::MouseButtonPress, {150, 150}, 1000);
    mouseAt(tree.window, QEvent::MouseMove, {140, 150}, 1300);
    mouseAt(tree.window, QEvent::MouseButtonRelease, {140, 150}, 2000);
    // One 10 px drag checks the payloads. Start repeats the press point (150,150) in both pairs of
    // fields, and the update carries (140,150) with unit scale values and zero rotation. End
    // carries a zero under "sv", since the pointer was held still before release.
    EXPECT_EQ(eventData(tree, "interaction_start"),
              std::vector<QString>{R"({"pc":1,"fp_x":150.0,"fp_y":150.0,"lfp_x":150.0,"lfp_y":150.0})"});
    EXPECT_EQ(eventData(tree, "interaction_update"),
              std::vector<QString>{
                  R"({"pc":1,"fp_x":140.0,"fp_y":150.0,"lfp_x":140.0,"lfp_y":150.0,"s":1.0,"hs":1.0,"vs":1.0,"rot":0.0})"});
    EXPECT_EQ(eventData(tree, "interaction_end"), std::vector<QString>{R"({"pc":1,"sv":0.0})"});
}

TEST(InteractiveViewer, TheWheelZoomsAboutThePointerWithinTheLimits) {
    MountedTree tree(zoomablePage(R"("maxscale":"1.5")"), "root", {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    for (int notch = 0; notch < 10; ++notch) {
        // One wheel notch is an angle delta of 120 at (100,100), with no pixel delta or buttons.
        // Ten notches would go past the 1.5 maximum.
        QWheelEvent wheel({100, 100}, tree.window.mapToGlobal(QPointF(100, 100)), {}, {0, 120},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&tree.window, &wheel);
    }
    // Held at the maximum, the point under the pointer staying in place.
    EXPECT_DOUBLE_EQ(viewerOf(tree)->transform().scale, 1.5);
    EXPECT_EQ(viewerOf(tree)->transform().map({100, 100}), QPointF(100, 100));
    EXPECT_EQ(viewerEventNames(tree).first(), "interaction_start");
    // Interaction_end arrives some time after the last notch, so the test waits for it rather than
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewerEventNames(tree).last() == "interaction_end"; }));
}

// Two fingers that spread to twice their distance zoom to 2 about their midpoint.
TEST(InteractiveViewer, TwoFingersPinchAboutTheirMidpoint) {
    // Static, so the touch device is created once for the process.
    static QPointingDevice* screen = QTest::createTouchDevice();
    MountedTree tree(zoomablePage(R"("interactionupdateinterval":"0")"), "root", {300, 300});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.window));
    // Two fingers 20 apart centred on (100,100) spread to 40 apart about the same centre: scale
    // 40/20 = 2, with (100,100) fixed.
    QTest::touchEvent(&tree.window, screen).press(0, {90, 100}).press(1, {110, 100});
    QTest::touchEvent(&tree.window, screen).move(0, {80, 100}).move(1, {120, 100});
    QTest::touchEvent(&tree.window, screen).release(0, {80, 100}).release(1, {120, 100});
    EXPECT_DOUBLE_EQ(viewerOf(tree)->transform().scale, 2);
    EXPECT_EQ(viewerOf(tree)->transform().map({100, 100}), QPointF(100, 100));
    EXPECT_EQ(viewerEventNames(tree),
              (QStringList{"interaction_start", "interaction_update", "interaction_end"}));
    EXPECT_EQ(eventData(tree, "interaction_end"), std::vector<QString>{R"({"pc":2,"sv":0.0})"});
}

TEST(InteractiveViewer, ClampingToTheBoundary) {
    struct Case {
        const char* name;
        ViewTransform transform;
        EdgeInsets margin;
        QPointF expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Viewport and content are both 200 × 200. At scale 2 the content spans 400, so x is held to
    // 200−400 = −200 and a positive y to 0. At 0.5 it spans 100 and is centred at (200−100)/2 =
    // 50.
    const Case cases[] = {
        {"inside stays", {2, {-50, -60}}, {}, {-50, -60}},
        {"past the far edge", {2, {-300, 10}}, {}, {-200, 0}},
        {"smaller than the viewport: centred", {0.5, {0, 0}}, {}, {50, 50}},
        {"infinite margins: free", {1, {-500, 700}}, {inf, inf, inf, inf}, {-500, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clampToBoundary(c.transform, {200, 200}, {200, 200}, c.margin).translation,
                  c.expected);
    }
}

TEST(InteractiveViewer, MissingContentIsAnErrorInsideTheViewer) {
    MountedTree tree(pageWith(R"({"i":"root","p":"page","t":"stack","c":["iv"]},
        {"i":"iv","p":"root","t":"interactiveviewer","width":"200","height":"200"})"),
                     "root", {300, 300});
    EXPECT_EQ(errorBoxMessagesUnder(tree.item("iv")),
              QStringList{"InteractiveViewer.content must be provided and visible"});
    // The error is shown, yet the viewer item is still created.
    EXPECT_NE(viewerOf(tree), nullptr);
}
