/*
 * Drives scrolling columns and rows through a mounted page and checks the viewport's position, its
 * scrollbar and the "onScroll" events the backend records. The page is built by scrollingPage with
 * ten 100-long boxes, so there is 1000 of content in a 300-long viewport. Input reaches the tree
 * as "method" attribute writes, wheel events, key presses and mouse drags. After a method write
 * the tests call settle, because the write-back, the layout and the tasks queued after it must all
 * run before the position can be read. The notification throttle is also tested directly, without
 * any tree.
 */
#include <gtest/gtest.h>
#include <private/qquickitem_p.h>

#include <QElapsedTimer>
#include <QTest>

#include "base/debug_print.h"
#include "base/json_value.h"
#include "controls/wrappers/scroll_notification_control.h"
#include "items/scroll_position.h"
#include "items/scroll_viewport_item.h"
#include "style/color_opacity.h"
#include "style/theme/theme_parser.h"
#include "support/control_fixture.h"
#include "support/family_test_support.h"
#include "support/page_test_support.h"
#include "support/qt_printers.h"

namespace {

// Ten 100-long boxes "b0".."b9" (keys "k0".."k9") in a "root" of `type` with `attrs`, in a
// window 300 long along the axis: 1000 of content in a viewport of 300, 700 to scroll.
QString scrollingPage(const QString& type, const QString& attrs, const QString& pageAttrs = {}) {
    QString boxes;
    QString ids;
    for (int i = 0; i < 10; ++i) {
        // Odd boxes are blue and even boxes amber, so the last box, b9, is blue; the culling test
        // reads that colour back from the screen.
        boxes += QStringLiteral(
                     R"(,{"i":"b%1","p":"root","t":"container","width":"100","height":"100",
                          "key":"k%1","bgcolor":"%2"})")
                     .arg(i)
                     .arg(i % 2 ? QStringLiteral("#3f51b5") : QStringLiteral("#ffc107"));
        // Builds the children list as "b0","b1",…, with a comma before every id but the first.
        ids += QStringLiteral("%1\"b%2\"").arg(i ? "," : "").arg(i);
    }
    // The page and root attributes get a leading comma only when they are given, so the JSON stays
    // valid when they are empty.
    return QStringLiteral(
               R"([{"i":"page","p":"","t":"page","c":["root"]%1},
                   {"i":"root","p":"page","t":"%2","c":[%3],"spacing":"0"%4}%5])")
        .arg(pageAttrs.isEmpty() ? QString() : "," + pageAttrs, type, ids,
             attrs.isEmpty() ? QString() : "," + attrs, boxes);
}

QSize windowFor(const QString& type) {
    // Both shapes are 300 along the scroll axis and 200 across it.
    return type == QStringLiteral("row") ? QSize(300, 200) : QSize(200, 300);
}

// Lets the write-backs rebuild, the tree lay out and the tasks after the layout run.
void settle(MountedTree& tree) {
    // Event processing and a forced layout alternate, so work that either one queues for the other
    // is done before the checks run.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        tree.host->layoutNow();
    }
    QCoreApplication::processEvents();
}

ScrollViewportItem* viewportOf(MountedTree& tree, const QString& id = "root") {
    return findItem<ScrollViewportItem>(tree.item(id));
}

double pixelsOf(MountedTree& tree, const QString& id = "root") {
    ScrollViewportItem* viewport = viewportOf(tree, id);
    // Reports a failure and returns -1, which no expected position matches, so the case fails
    // instead of dereferencing null.
    if (viewport == nullptr) {
        ADD_FAILURE() << "no scroll view in " << id.toStdString();
        return -1;
    }
    return viewport->position().pixels();
}

void sendMethod(MountedTree& tree, const QString& method, const QString& id = "root") {
    QString escaped = method;
    // Backslashes are escaped before quotes so the backslashes added for quotes are not doubled
    // again. The method is JSON placed inside a JSON string: {"n":"x"} becomes {\"n\":\"x\"}.
    escaped.replace('\\', QStringLiteral("\\\\")).replace('"', QStringLiteral("\\\""));
    tree.setAttrs(id, QStringLiteral(R"({"method":"%1"})").arg(escaped));
    settle(tree);
}

int methodWrites(const MountedTree& tree) {
    int count = 0;
    for (const RecordingBackend::Event& update : tree.backend.updates) {
        // Each update that writes an empty "method" adds one (a bool adds 0 or 1). That write is
        // how the control marks a request as consumed.
        count += update.name == QStringLiteral("method") && update.data == QString();
    }
    return count;
}

void wheel(MountedTree& tree, QPointF at, int notches) {
    // One notch is 120 units of angle delta. A negative y turns the wheel down, so positive
    // notches move forward through the content and negative ones move back.
    QWheelEvent event(at, at, {}, {0, -120 * notches}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&tree.window, &event);
    QCoreApplication::processEvents();
}

// The "onScroll" events of a control, their data decoded.
struct ScrollEvent {
    QString kind;
    QString data;
};

std::vector<ScrollEvent> scrollEvents(const MountedTree& tree, const QString& id = "root") {
    std::vector<ScrollEvent> found;
    for (const RecordingBackend::Event& event : tree.backend.events) {
        if (event.target == id && event.name == QStringLiteral("onScroll")) {
            const QString data = event.data.value_or(QString());
            // The "t" field of the JSON is the kind. The raw text is kept so that tests can
            // compare the whole payload exactly.
            const auto document = decodeJsonText(data);
            found.push_back({*jsonString(jsonField(document->root, "t")), data});
        }
    }
    return found;
}

QStringList kindsOf(const std::vector<ScrollEvent>& events) {
    QStringList kinds;
    for (const ScrollEvent& event : events) {
        kinds << event.kind;
    }
    return kinds;
}

}  // namespace

TEST(ScrollWrapper, ModesDecideTheScrollViewAndItsBar) {
    struct Case {
        const char* type;
        const char* attrs;
        const char* pageAttrs;
        bool scrolls;
        bool bar;
        bool thumbAlwaysShown;
        double thickness;
    };
    // A column with no "scroll", "none" or "sideways" gets no scroll view. "AUTO" shows that the
    // mode is matched without regard to case. "adaptive" always shows its thumb except on android.
    // Android and ios bars are 4 thick and the others 8. "hidden" scrolls but has no bar.
    const Case cases[] = {
        {"column", "", "", false, false, false, 0},
        {"column", R"("scroll":"none")", "", false, false, false, 0},
        {"column", R"("scroll":"sideways")", "", false, false, false, 0},
        {"column", R"("scroll":"AUTO")", "", true, true, false, 8},
        {"column", R"("scroll":"adaptive")", "", true, true, true, 8},
        {"column", R"("scroll":"adaptive")", R"("platform":"android")", true, true, false, 4},
        {"column", R"("scroll":"always")", R"("platform":"ios")", true, true, true, 4},
        {"column", R"("scroll":"always")", "", true, true, true, 8},
        {"column", R"("scroll":"hidden")", "", true, false, false, 0},
        {"row", R"("scroll":"always")", "", true, true, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.attrs + " " + c.pageAttrs);
        MountedTree tree(scrollingPage(c.type, c.attrs, c.pageAttrs), "root", windowFor(c.type));
        ScrollViewportItem* viewport = viewportOf(tree);
        // Whether a viewport exists must match whether the case scrolls; without one the remaining
        // checks are skipped.
        ASSERT_EQ(viewport != nullptr, c.scrolls);
        wheel(tree, {50, 50}, 2);
        if (!c.scrolls) {
            // The content runs on outside the window, where it stays.
            EXPECT_DOUBLE_EQ(tree.rect("b9").y(), 900);
            continue;
        }
        // A plain wheel scrolls a column; a row only sideways.
        const bool row = QLatin1String(c.type) == QLatin1String("row");
        // Each notch moves 48, so two notches give 96 on a column, while a row stays at 0.
        EXPECT_DOUBLE_EQ(viewport->position().pixels(), row ? 0 : 96);
        // The 1000 of content less the 300 viewport.
        EXPECT_DOUBLE_EQ(viewport->position().maxExtent(), 700);
        ASSERT_EQ(viewport->scrollbar() != nullptr, c.bar);
        if (c.bar) {
            ScrollbarItem* bar = viewport->scrollbar();
            EXPECT_EQ(bar->look().thumbAlwaysShown, c.thumbAlwaysShown);
            EXPECT_DOUBLE_EQ(bar->look().thickness, c.thickness);
            // The thumb is the viewport's share of the content, at least 48 long, on the end edge.
            const QRectF thumb = bar->thumbRect();
            // 300 / 1000 of the 300 track is 90, which is above the minimum of 48. The thumb ends
            // at 198, 2 in from the window's far edge at 200.
            EXPECT_DOUBLE_EQ(row ? thumb.width() : thumb.height(), 90);
            EXPECT_DOUBLE_EQ(row ? thumb.bottom() : thumb.right(), 198);
        }
    }
}

TEST(ScrollWrapper, ScrollToRequestsRunOnceAndAreConsumed) {
    struct Case {
        const char* name;
        std::vector<const char*> methods;
        double pixels;
        int consumed;
    };
    // Negative offsets count back from the end, so -1 lands on 700 and -101 lands on 600. A key
    // takes precedence over an offset, and an offset over a delta. Bad JSON, an unknown method
    // name or a request with no target are still consumed, but they leave the position at 0.
    const Case cases[] = {
        {"offset -1 reaches the very end", {R"({"n":"scroll_to","p":{"offset":-1}})"}, 700, 1},
        {"negative offsets count from the end",
         {R"({"n":"scroll_to","p":{"offset":-101}})"},
         600,
         1},
        {"an offset beyond the end stops there",
         {R"({"n":"scroll_to","p":{"offset":5000,"duration":0}})"},
         700,
         1},
        {"the same delta twice runs once",
         {R"({"n":"scroll_to","p":{"delta":100}})", R"({"n":"scroll_to","p":{"delta":100}})"},
         100,
         1},
        {"another text runs again",
         {R"({"n":"scroll_to","p":{"delta":100}})",
          R"({"n":"scroll_to","p":{"delta":100,"duration":0}})"},
         200,
         2},
        {"the key wins over the offset",
         {R"({"n":"scroll_to","p":{"offset":0,"key":"k5","delta":10}})"},
         500,
         1},
        {"the offset wins over the delta",
         {R"({"n":"scroll_to","p":{"delta":10,"offset":30}})"},
         30,
         1},
        {"a key that is not mounted does nothing",
         {R"({"n":"scroll_to","p":{"key":"k42"}})"},
         0,
         1},
        {"a text that is not JSON is consumed", {R"({"n":"scroll_to",)"}, 0, 1},
        {"another method is consumed", {R"({"n":"jump","p":{"offset":-1}})"}, 0, 1},
        {"no target does nothing", {R"({"n":"scroll_to","p":{"duration":10}})"}, 0, 1},
        {"a duration that is no integer jumps",
         {R"({"n":"scroll_to","p":{"offset":300,"duration":"slow"}})"},
         300,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(scrollingPage("column", R"("scroll":"auto")"), "root", {200, 300});
        for (const char* method : c.methods) {
            sendMethod(tree, QString::fromUtf8(method));
        }
        EXPECT_DOUBLE_EQ(pixelsOf(tree), c.pixels);
        EXPECT_EQ(methodWrites(tree), c.consumed);
        // A request carried out leaves the store; a repeated one is ignored where it is.
        const bool repeated = int(c.methods.size()) > c.consumed;
        EXPECT_EQ(tree.store.state().controls.value("root").attrString("method").has_value(),
                  repeated);
        if (c.pixels == 500) {
            // Scrolling to key k5 at 500 puts box b5 at the top of the viewport.
            EXPECT_DOUBLE_EQ(tree.rect("b5").y(), 0);
        }
    }
}

TEST(ScrollWrapper, EachRequestCarriedOutWritesADebugLine) {
    QStringList lines;
    setDebugPrintSink([&lines](const QString& line) {
        // Only lines from the scroll control are kept, so output from other parts of the tree does
        // not disturb the comparison.
        if (line.startsWith(QStringLiteral("ScrollableControl"))) {
            lines << line;
        }
    });
    setDebugPrintEnabled(true);
    MountedTree tree(scrollingPage("column", R"("scroll":"auto")"), "root", {200, 300});
    const QString request = QStringLiteral(R"({"n":"scroll_to","p":{"delta":100}})");
    sendMethod(tree, request);
    // The identical second request is not carried out, so it writes no second line.
    sendMethod(tree, request);
    setDebugPrintEnabled(false);
    // The sink and the flag are reset so that later tests neither print nor write into this test's
    // captured list.
    setDebugPrintSink({});
    EXPECT_EQ(lines, QStringList({"ScrollableControl JSON method: " + request}));
}

TEST(ScrollWrapper, AnimatedRequestsMoveOverTheirDuration) {
    MountedTree tree(scrollingPage("column", R"("scroll":"auto")"), "root", {200, 300});
    // Jumps to the end first, so the animated move back to 0 has the whole 700 to cross.
    sendMethod(tree, R"({"n":"scroll_to","p":{"offset":-1}})");
    ASSERT_DOUBLE_EQ(pixelsOf(tree), 700);
    sendMethod(tree, R"({"n":"scroll_to","p":{"offset":0,"duration":500,"curve":"easeOut"}})");
    ScrollViewportItem* viewport = viewportOf(tree);
    EXPECT_TRUE(viewport->position().isAnimating());
    // It passes through the offsets between.
    bool between = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const double pixels = viewport->position().pixels();
            // Sampling any position strictly between the ends shows that the move passed through
            // intermediate offsets rather than jumping straight to 0.
            between = between || (pixels > 0 && pixels < 700);
            return pixels == 0;
        },
        10000));
    EXPECT_TRUE(between);
    EXPECT_FALSE(viewport->position().isAnimating());
}

TEST(ScrollWrapper, AutoScrollFollowsTheEndAndIgnoresRequests) {
    MountedTree tree(scrollingPage("column", R"("scroll":"auto","autoscroll":"true")"), "root",
                     {200, 300});
    settle(tree);
    ScrollViewportItem* viewport = viewportOf(tree);
    ASSERT_NE(viewport, nullptr);
    // With autoscroll the view animates to the end right after mounting.
    EXPECT_TRUE(viewport->position().isAnimating());
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewport->position().pixels() == 700; }, 10000));
    sendMethod(tree, R"({"n":"scroll_to","p":{"offset":0}})");
    // A scroll_to request is ignored and also left unconsumed.
    EXPECT_EQ(methodWrites(tree), 0);
    // Content growing at the end is followed.
    tree.setAttrs("b9", R"({"height":"300"})");
    settle(tree);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewport->position().pixels() == 900; }, 10000));
}

TEST(ScrollWrapper, KeyRequestsScrollEveryEnclosingScrollView) {
    // A column scrolling down holds, at its end, a row scrolling sideways with the key far right.
    QString cells;
    // Eight 100-wide cells make the row 800 long in a 300 window, so its extent is 500. Cell6
    // starts at 600, so scrolling to it clamps at 500.
    for (int i = 0; i < 8; ++i) {
        cells +=
            QStringLiteral(
                R"(,{"i":"c%1","p":"inner","t":"container","width":"100","height":"50","key":"cell%1"})")
                .arg(i);
    }
    MountedTree tree(QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},
            {"i":"root","p":"page","t":"column","c":["top","inner"],"scroll":"auto","spacing":"0"},
            {"i":"top","p":"root","t":"container","height":"600"},
            {"i":"inner","p":"root","t":"row","c":["c0","c1","c2","c3","c4","c5","c6","c7"],
             "scroll":"auto","spacing":"0","height":"50"}%1])")
                         .arg(cells),
                     "root", {300, 300});
    sendMethod(tree, R"({"n":"scroll_to","p":{"key":"cell6"}})");
    EXPECT_DOUBLE_EQ(pixelsOf(tree, "inner"), 500);
    // The outer view brings the row in as far as its extent goes: 650 - 300.
    EXPECT_DOUBLE_EQ(pixelsOf(tree, "root"), 350);
    // c6 sits at 600 - 500 = 100 across, and at 600 - 350 = 250 down.
    EXPECT_EQ(tree.rect("c6").topLeft(), QPointF(100, 250));
}

TEST(ScrollWrapper, KeysScrollTheFocusedView) {
    struct Case {
        Qt::Key key;
        double from;
        double to;
    };
    // Arrow keys step by 50, and page keys by 0.8 of the 300 viewport, which is 240. PageUp from
    // 300 lands at 60. Right does nothing on a column.
    const Case cases[] = {
        {Qt::Key_Down, 0, 50},     {Qt::Key_Up, 100, 50}, {Qt::Key_PageDown, 0, 240},
        {Qt::Key_PageUp, 300, 60}, {Qt::Key_End, 0, 700}, {Qt::Key_Home, 400, 0},
        {Qt::Key_Right, 100, 100},  // not along a column
    };
    MountedTree tree(scrollingPage("column", R"("scroll":"auto")"), "root", {200, 300});
    ScrollViewportItem* viewport = viewportOf(tree);
    // The click gives the viewport focus, which the key presses below need.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, {50, 50});
    ASSERT_TRUE(viewport->hasActiveFocus());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The start position is set without animation before each key press.
        viewport->position().jumpTo(c.from);
        pressKey(tree, c.key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !viewport->position().isAnimating(); }, 5000));
        EXPECT_DOUBLE_EQ(viewport->position().pixels(), c.to);
    }
}

TEST(ScrollWrapper, TheThumbDragsAndTheTrackPages) {
    MountedTree tree(scrollingPage("column", R"("scroll":"always")"), "root", {200, 300});
    ScrollViewportItem* viewport = viewportOf(tree);
    ScrollbarItem* bar = viewport->scrollbar();
    ASSERT_NE(bar, nullptr);
    QCoreApplication::processEvents();
    const QRectF thumb = bar->thumbRect();
    // The thumb is 8 thick and 90 long, starting at x 190 at the top.
    ASSERT_EQ(thumb, QRectF(190, 0, 8, 90));
    const QColor onSurface =
        themeFromJson(std::nullopt, Brightness::light).roleColor(ColorRole::onSurface);
    EXPECT_EQ(bar->thumbColor(), scaledOpacity(onSurface, 0.3));

    // Over the bar the thumb is stronger, and stronger still while dragged: 50 of the 210 the
    // thumb can travel is 50 / 210 of the extent.
    QTest::mouseMove(&tree.window, {194, 40});
    EXPECT_TRUE(bar->hovered());
    EXPECT_EQ(bar->thumbColor(), scaledOpacity(onSurface, 0.5));
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, {194, 40});
    EXPECT_EQ(bar->thumbColor(), scaledOpacity(onSurface, 0.6));
    QTest::mouseMove(&tree.window, {194, 90});
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, {194, 90});
    // The thumb can travel 300 - 90 = 210, so a drag of 50 scrolls by 50 × 700 / 210, about 166.7.
    EXPECT_NEAR(viewport->position().pixels(), 50.0 * 700 / 210, 1e-9);
    EXPECT_NEAR(tree.rect("b0").y(), -50.0 * 700 / 210, 1e-9);

    // A click on the track below the thumb pages down by 0.8 of the viewport.
    const double before = viewport->position().pixels();
    // y 280 lies below the thumb, so the click pages down by 240.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, {194, 280});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewport->position().isAnimating(); }, 5000));
    EXPECT_NEAR(viewport->position().pixels(), before + 240, 1e-9);
    saveScreenshot(tree.window, "scroll-column-always");
}

TEST(ScrollWrapper, ARightToLeftRowStartsAtItsRightEnd) {
    MountedTree tree(scrollingPage("row", R"("scroll":"always","rtl":"true")"), "root", {300, 200});
    ScrollViewportItem* viewport = viewportOf(tree);
    ScrollbarItem* bar = viewport->scrollbar();
    ASSERT_NE(bar, nullptr);
    QCoreApplication::processEvents();
    // The row starts at its right end: b0 sits at 300 - 100 = 200, and the thumb's left edge is at
    // 300 - 90 = 210.
    EXPECT_DOUBLE_EQ(tree.rect("b0").x(), 200);
    EXPECT_DOUBLE_EQ(bar->thumbRect().left(), 210);
    // The offset grows to the left.
    sendMethod(tree, R"({"n":"scroll_to","p":{"offset":100}})");
    // The offset grows to the left, so an offset of 100 shifts b0 right from 200 to 300.
    EXPECT_DOUBLE_EQ(tree.rect("b0").x(), 300);
    sendMethod(tree, R"({"n":"scroll_to","p":{"key":"k5"}})");
    EXPECT_DOUBLE_EQ(pixelsOf(tree), 500);
    EXPECT_DOUBLE_EQ(tree.rect("b5").right(), 300);
    // At 500 of 700 the thumb has moved 5/7 of its 210 travel leftwards, which leaves its left
    // edge at 60.
    EXPECT_NEAR(bar->thumbRect().left(), 210.0 * 2 / 7, 1e-9);
    // Left of the thumb lies the end.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, {20, 194});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewport->position().isAnimating(); }, 5000));
    EXPECT_DOUBLE_EQ(pixelsOf(tree), 700);
    EXPECT_DOUBLE_EQ(bar->thumbRect().left(), 0);
    // The arrows move the way they point.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, {150, 50});
    ASSERT_TRUE(viewport->hasActiveFocus());
    pressKey(tree, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewport->position().isAnimating(); }, 5000));
    // Right arrow moves the view toward the row's start, which here is a smaller offset: 700 - 50.
    EXPECT_DOUBLE_EQ(pixelsOf(tree), 650);
}

TEST(ScrollWrapper, AnAutoBarFadesWhenIdle) {
    MountedTree tree(scrollingPage("column", R"("scroll":"auto")"), "root", {200, 300});
    ScrollbarItem* bar = viewportOf(tree)->scrollbar();
    ASSERT_NE(bar, nullptr);
    // Before any scrolling the auto bar is fully invisible.
    EXPECT_EQ(bar->visibility(), 0);
    wheel(tree, {50, 50}, 1);
    // Animations step with the frames, which a loaded machine draws slowly: the bar fades in,
    // if not all the way, before it fades out again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->visibility() > 0; }, 1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->visibility() == 0; }, 10000));
}

TEST(ScrollWrapper, ScrolledContentIsDrawnAndWhatLeftIsCulled) {
    MountedTree tree(scrollingPage("column", R"("scroll":"auto")"), "root", {200, 300});
    const auto culled = [&tree](const char* id) {
        // Culling is read from Qt's private item data.
        return QQuickItemPrivate::get(tree.item(id))->culled;
    };
    // Drawing a frame updates culling; before the scroll only the first screen of boxes is drawn.
    tree.window.grabWindow();
    EXPECT_FALSE(culled("b0"));
    EXPECT_TRUE(culled("b9"));
    sendMethod(tree, R"({"n":"scroll_to","p":{"offset":-1}})");
    const QImage image = tree.window.grabWindow();
    EXPECT_TRUE(culled("b0"));
    EXPECT_FALSE(culled("b9"));
    // The last box (b9, blue) fills the bottom of the window.
    EXPECT_EQ(image.pixelColor(50, 250), QColor("#3f51b5"));
}

TEST(ScrollNotifications, EventsCarryTheirKindsKeys) {
    MountedTree tree(scrollingPage("column", R"("scroll":"auto","onscroll":"true")"), "root",
                     {200, 300});
    wheel(tree, {50, 50}, 1);
    const std::vector<ScrollEvent> events = scrollEvents(tree);
    // The user's return to idle comes within 10 ms of the user's direction: the default
    // interval drops it, as it drops any second event of a kind.
    EXPECT_EQ(kindsOf(events), QStringList({"user", "start", "update", "end"}));
    ASSERT_EQ(events.size(), 4u);
    // After one notch the payload holds 48 as both the position and the step, with 0, 700 and 300
    // from the extent and the viewport.
    EXPECT_EQ(events[0].data,
              QStringLiteral(
                  R"({"t":"user","p":0.0,"minse":0.0,"maxse":700.0,"vd":300.0,"dir":"reverse"})"));
    EXPECT_EQ(events[2].data,
              QStringLiteral(
                  R"({"t":"update","p":48.0,"minse":0.0,"maxse":700.0,"vd":300.0,"sd":48.0})"));
    EXPECT_EQ(events[3].data,
              QStringLiteral(R"({"t":"end","p":48.0,"minse":0.0,"maxse":700.0,"vd":300.0})"));

    // A wheel upwards goes back beyond the start: what is left over is reported.
    tree.backend.events.clear();
    // Waiting 20 ms, which is past the 10 ms default interval, lets this wheel's events through
    // the throttle again.
    QTest::qWait(20);
    wheel(tree, {50, 50}, -2);
    EXPECT_EQ(kindsOf(scrollEvents(tree)), QStringList({"user", "start", "update", "over", "end"}));
    // From 48, two notches back would reach -96, so the 48 that cannot be moved is reported as
    // -48.
    EXPECT_EQ(
        scrollEvents(tree)[3].data,
        QStringLiteral(
            R"({"t":"over","p":0.0,"minse":0.0,"maxse":700.0,"vd":300.0,"os":-48.0,"v":0.0})"));
    // At the start the wheel moves nothing: only the edge is reported.
    tree.backend.events.clear();
    QTest::qWait(20);
    wheel(tree, {50, 50}, -1);
    // At 0 nothing moves, so there is no user, start, update or end event.
    EXPECT_EQ(kindsOf(scrollEvents(tree)), QStringList({"over"}));
}

TEST(ScrollNotifications, AnIntervalThrottlesUpdatesButNotTheStartAndEnd) {
    MountedTree tree(
        scrollingPage("column", R"("scroll":"always","onscroll":"true","onscrollinterval":"100")"),
        "root", {200, 300});
    QElapsedTimer clock;
    clock.start();
    // Events are sent from inside the input handling: each move is stamped as it comes back.
    std::vector<qint64> updateTimes;
    const auto stampUpdates = [&] {
        const QStringList kinds = kindsOf(scrollEvents(tree));
        // Each update that appeared since the last check is stamped with the current time.
        while (updateTimes.size() < size_t(kinds.count("update"))) {
            updateTimes.push_back(clock.elapsed());
        }
    };
    QCoreApplication::processEvents();
    // A continuous drag of the thumb: 20 moves over about 400 ms.
    QTest::mousePress(&tree.window, Qt::LeftButton, {}, {194, 40});
    for (int i = 1; i <= 20; ++i) {
        QTest::mouseMove(&tree.window, {194, 40 + i * 5});
        stampUpdates();
        QTest::qWait(20);
    }
    QTest::mouseRelease(&tree.window, Qt::LeftButton, {}, {194, 140});
    const QStringList kinds = kindsOf(scrollEvents(tree));
    ASSERT_FALSE(kinds.isEmpty());
    EXPECT_EQ(kinds.count("start"), 1);
    EXPECT_EQ(kinds.count("end"), 1);
    EXPECT_EQ(kinds.first(), "start");
    EXPECT_EQ(kinds.last(), "user");  // back to idle after the end
    EXPECT_GE(updateTimes.size(), 2u);
    // At least two updates get through, but fewer than one per move, because the 100 ms interval
    // drops the rest.
    EXPECT_LT(updateTimes.size(), 20u);
    // More than 100 ms apart on the throttle's clock; this clock's whole milliseconds may
    // round one down.
    for (size_t i = 1; i < updateTimes.size(); ++i) {
        EXPECT_GE(updateTimes[i] - updateTimes[i - 1], 100 - 1) << i;
    }
}

TEST(ScrollNotifications, OnlyTheWrappersOwnScrollViewIsReported) {
    MountedTree tree(QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},
            {"i":"root","p":"page","t":"column","c":["inner","tail"],"scroll":"auto","onscroll":"true",
             "spacing":"0"},
            {"i":"inner","p":"root","t":"column","c":["tall"],"scroll":"auto","height":"200"},
            {"i":"tall","p":"inner","t":"container","height":"400"},
            {"i":"tail","p":"root","t":"container","height":"400"}])"),
                     "root", {200, 300});
    wheel(tree, {50, 50}, 1);
    // The inner column holds 400 in a view of 200, so one notch scrolls it to 48. Its own scroll
    // is not reported on root.
    EXPECT_DOUBLE_EQ(pixelsOf(tree, "inner"), 48);
    EXPECT_TRUE(scrollEvents(tree).empty());
    // At its end the inner view hands the wheel on to the outer one.
    wheel(tree, {50, 50}, 5);
    QTest::qWait(20);
    wheel(tree, {50, 50}, 1);
    // Five more notches would take the inner view from 48 to 288, but it stops at its extent of
    // 200. The next wheel then moves the outer view.
    EXPECT_DOUBLE_EQ(pixelsOf(tree, "inner"), 200);
    EXPECT_GT(pixelsOf(tree, "root"), 0);
    EXPECT_FALSE(scrollEvents(tree).empty());
}

TEST(ScrollNotifications, ThrottleDropsWhatComesWithinTheIntervalPerKind) {
    struct Step {
        ScrollNotificationKind kind;
        qint64 now;
        bool admitted;
    };
    // Each kind keeps its own clock: an update is admitted only once strictly more than 100 has
    // passed since the last admitted one, so 100 is dropped and 101 is admitted. A new start does
    // not reset the update clock, so the update at 150, only 49 after 101, is dropped.
    const Step steps[] = {
        {ScrollNotificationKind::start, 0, true},    {ScrollNotificationKind::update, 0, true},
        {ScrollNotificationKind::update, 50, false}, {ScrollNotificationKind::update, 100, false},
        {ScrollNotificationKind::update, 101, true}, {ScrollNotificationKind::end, 120, true},
        {ScrollNotificationKind::start, 150, true},  {ScrollNotificationKind::update, 150, false},
    };
    ScrollEventThrottle throttle;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.now);
        EXPECT_EQ(throttle.admit(step.kind, step.now, 100), step.admitted);
    }
}
