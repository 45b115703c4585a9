/*
 * Container control tests: placement by size, margin, padding and alignment; filling a bounded
 * parent; pointer events; opening a url; a disabled ancestor; long press; how much an update
 * rebuilds; animation-end events; and rotation. Each test mounts records wrapped by page() and
 * checks the events the backend recorded, the rectangles of items, or the build lines written by
 * debug print.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "control_fixture.h"
#include "recording_launcher.h"
#include "utils/debug_print.h"

namespace {

// Writes the page record with "root" as its only child and appends the given records after it.
QString page(const QString& controls) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},%1])").arg(controls);
}

using Event = RecordingBackend::Event;

}  // namespace

TEST(ContainerControl, SizeMarginPaddingAndAlignmentPlaceTheContent) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"stack","c":["box"]},
        {"i":"box","p":"root","t":"container","c":["inner"],"width":"200","height":"100",
         "margin":"10","padding":"{\"l\":5,\"t\":6,\"r\":5,\"b\":6}","alignment":"{\"x\":1,\"y\":1}"},
        {"i":"inner","p":"box","t":"container","n":"content","width":"20","height":"10"})")),
                     "root", {400, 300});
    // A margin of 10 on each side adds 20 to each dimension: 200 x 100 becomes 220 x 120 at the
    // origin.
    EXPECT_EQ(tree.rect("box"), QRectF(0, 0, 220, 120));
    // Bottom-right inside the padding: 10 + 200 - 5 - 20, 10 + 100 - 6 - 10.
    EXPECT_EQ(tree.rect("inner"), QRectF(185, 94, 20, 10));
}

// Has no size and no children, so it takes the whole 300 x 200 window.
TEST(ContainerControl, EmptyContainerFillsItsBoundedParent) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"container","c":[]})")),
                     "root", {300, 200});
    EXPECT_EQ(tree.rect("root"), QRectF(0, 0, 300, 200));
}

TEST(ContainerControl, PointerEventsCarryTheirData) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"stack","c":["box"]},
        {"i":"box","p":"root","t":"container","c":[],"left":"40","top":"30","width":"100",
         "height":"50","onclick":"true","ontapdown":"true","onhover":"true"})")),
                     "root", {400, 300});
    // (5, 5) is outside the box at (40, 30), so the first move sends nothing. (50, 40) enters it
    // and sends hover "true".
    QTest::mouseMove(&tree.window, QPoint(5, 5));
    QTest::mouseMove(&tree.window, QPoint(50, 40));
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QTest::mouseMove(&tree.window, QPoint(300, 250));
    // Local position (10, 10) is the global (50, 40) minus the box's left and top; the last move
    // leaves the box and sends hover "false".
    const std::vector<Event> expected = {
        {"box", "hover", "true"},
        {"box", "tap_down", R"({"lx":10.0,"ly":10.0,"gx":50.0,"gy":40.0})"},
        {"box", "click", std::nullopt},
        {"box", "hover", "false"},
    };
    EXPECT_EQ(tree.backend.events, expected);
}

TEST(ContainerControl, UrlOpensBeforeClickAndWithoutOnClickSendsNothing) {
    struct Case {
        const char* onclick;
        size_t events;
    };
    for (const Case& c : {Case{"true", 1}, Case{"false", 0}}) {
        SCOPED_TRACE(c.onclick);
        MountedTree tree(page(QStringLiteral(R"(
            {"i":"root","p":"page","t":"container","c":[],"url":"https://example.com/a",
             "urltarget":"_blank","onclick":"%1"})")
                                  .arg(QLatin1String(c.onclick))),
                         "root", {200, 100});
        // The launcher is set in the environment after mounting, and the root slot is rebuilt so
        // that the container is built again with it.
        RecordingLauncher launcher(tree.backend);
        tree.env.urlLauncher = &launcher;
        tree.host->rootSlot().rebuild();
        QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        ASSERT_EQ(launcher.opened.size(), 1u);
        EXPECT_EQ(launcher.opened[0].url, "https://example.com/a");
        EXPECT_EQ(launcher.opened[0].target, "_blank");
        // eventsBefore 0 shows the url was opened before the click event, if any, was recorded.
        EXPECT_EQ(launcher.opened[0].eventsBefore, 0u);
        EXPECT_EQ(tree.backend.events.size(), c.events);
    }
}

TEST(ContainerControl, DisabledAncestorSilencesTheContainer) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"row","c":["box"],"disabled":"true"},
        {"i":"box","p":"root","t":"container","c":[],"width":"100","height":"50","onclick":"true"})")),
                     "root", {400, 300});
    // While the row is disabled, nothing is sent. After it is enabled, a click at the box's
    // measured centre sends a single click.
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 150));
    EXPECT_TRUE(tree.backend.events.empty());
    tree.setAttrs("root", R"({"disabled":"false"})");
    const QPointF center = tree.rect("box").center();
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, center.toPoint());
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"box", "click", std::nullopt}}));
}

TEST(ContainerControl, LongPressIsNotAClick) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"container","c":[],"onclick":"true","onlongpress":"true"})")),
                     "root", {200, 100});
    QTest::mousePress(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The press is held 700 ms before release; only long_press is expected, with no click.
    QTest::qWait(700);
    QTest::mouseRelease(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"root", "long_press", std::nullopt}}));
}

TEST(ContainerControl, AnUpdateRebuildsOnlyTheControlAndItsParent) {
    QString controls = QStringLiteral(R"({"i":"root","p":"page","t":"column","c":[)");
    QString children;
    // Fifty rows, each holding one 10 x 10 container; a comma goes before every child id but the
    // first.
    for (int i = 0; i < 50; ++i) {
        controls += QStringLiteral("%1\"r%2\"").arg(i ? "," : "").arg(i);
        children += QStringLiteral(R"(,{"i":"r%1","p":"root","t":"row","c":["c%1"]},
            {"i":"c%1","p":"r%1","t":"container","c":[],"width":"10","height":"10"})")
                        .arg(i);
    }
    MountedTree tree(page(controls + "]}" + children), "root", {400, 2000});
    QStringList builds;
    // Catches the build lines only while the single setAttrs on c7 runs.
    setDebugPrintSink([&](const QString& line) { builds << line; });
    setDebugPrintEnabled(true);
    tree.setAttrs("c7", R"({"width":"30"})");
    setDebugPrintEnabled(false);
    setDebugPrintSink({});
    // Sorting makes the order of the two builds irrelevant; the column and the other 49 rows must
    // not appear.
    builds.sort();
    EXPECT_EQ(builds, QStringList({"Container build: c7", "Row build: r7"}));
    EXPECT_EQ(tree.rect("c7").width(), 30);
}

TEST(ContainerControl, AnimationEndIsSentOnlyWhenAskedFor) {
    struct Case {
        const char* attrs;
        const char* change;
        std::vector<Event> expected;
    };
    // The data names the property that finished: opacity, rotation, scale, or "container" for the
    // general animate.
    const Case cases[] = {
        {R"("animateopacity":"60","opacity":"1")", R"({"opacity":"0.2"})", {}},
        {R"("animateopacity":"60","opacity":"1","onanimationend":"true")", R"({"opacity":"0.2"})",
         {{"box", "animation_end", "opacity"}}},
        {R"("animaterotation":"60","onanimationend":"true")", R"({"rotate":"3.14159"})",
         {{"box", "animation_end", "rotation"}}},
        {R"("animatescale":"60","onanimationend":"true")", R"({"scale":"2"})",
         {{"box", "animation_end", "scale"}}},
        {R"("animate":"60","width":"20","onanimationend":"true")", R"({"width":"60"})",
         {{"box", "animation_end", "container"}}},
        // Without an animation the change jumps and nothing is sent.
        {R"("onanimationend":"true","opacity":"1")", R"({"opacity":"0.2"})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(page(QStringLiteral(R"(
            {"i":"root","p":"page","t":"column","c":["box"]},
            {"i":"box","p":"root","t":"container","c":[],"height":"10",%1})")
                                  .arg(QLatin1String(c.attrs))),
                         "root", {200, 100});
        tree.setAttrs("box", QLatin1String(c.change));
        // Frames drive animations; a slow renderer gets a few seconds.
        for (int wait = 0; wait < 60 && tree.backend.events.size() < c.expected.size(); ++wait) {
            QTest::qWait(50);
        }
        // An extra wait after the expected events arrive, so that any unexpected later event is
        // caught too.
        QTest::qWait(100);
        EXPECT_EQ(tree.backend.events, c.expected);
    }
}

TEST(ContainerControl, RotationAnimatesTowardsHalfATurn) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"stack","c":["box"]},
        {"i":"box","p":"root","t":"container","c":[],"width":"100","height":"20","animaterotation":"200"})")),
                     "root", {300, 300});
    // The box is 100 x 20 at the origin. A half turn about its centre (50, 10) carries its
    // top-left corner to (100, 20).
    tree.setAttrs("box", R"({"rotate":"3.14159"})");
    // Half a turn about the center: the corners swap places. Animations advance with frames,
    // which come slowly under a software renderer.
    QQuickItem* layer = tree.item("box");
    QPointF topLeft;
    // Polls for up to 100 x 50 ms and stops once the corner is within 0.5 of x = 100.
    for (int wait = 0; wait < 100; ++wait) {
        QTest::qWait(50);
        topLeft = layer->mapToScene(QPointF(0, 0));
        if (std::abs(topLeft.x() - 100) < 0.5) {
            break;
        }
    }
    EXPECT_NEAR(topLeft.x(), 100, 0.5);
    EXPECT_NEAR(topLeft.y(), 20, 0.5);
}
