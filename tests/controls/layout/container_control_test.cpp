/*
 * Mounts JSON control trees in a test window through MountedTree and checks how containers behave:
 * layout rects, the pointer events recorded by tree.backend, URL launching, how far a rebuild
 * reaches, animation-end events, and rendered pixels for clipping, colour filters and blur. Each
 * test passes its controls through page(), which supplies the page entry whose only child is
 * "root", and then names "root" and a window size. Input goes through QTest on tree.window, and
 * later changes go through tree.setAttrs. The animation and blur tests wait or grab extra frames
 * because their results appear only as frames are drawn.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "support/control_fixture.h"
#include "support/family_test_support.h"
#include "support/recording_launcher.h"
#include "base/debug_print.h"

namespace {

// Wraps the given controls in a JSON array that starts with a page control whose children list
// holds only "root". The argument replaces %1 after a comma, so it must be one or more
// comma-separated JSON objects without brackets, one of them with id "root" and parent "page".
QString page(const QString& controls) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},%1])").arg(controls);
}

using Event = RecordingBackend::Event;

}  // namespace

// The box sits at the stack's top-left corner. Its margin of 10 lies outside the 200 × 100 size,
// and its padding of l 5, t 6, r 5, b 6 shrinks the area that the bottom-right alignment uses.
TEST(ContainerControl, SizeMarginPaddingAndAlignmentPlaceTheContent) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"stack","c":["box"]},
        {"i":"box","p":"root","t":"container","c":["inner"],"width":"200","height":"100",
         "margin":"10","padding":"{\"l\":5,\"t\":6,\"r\":5,\"b\":6}","alignment":"{\"x\":1,\"y\":1}"},
        {"i":"inner","p":"box","t":"container","n":"content","width":"20","height":"10"})")),
                     "root", {400, 300});
    // The rect includes the margin on both sides: 200 + 2 × 10 = 220 wide and 100 + 2 × 10 = 120
    // tall.
    EXPECT_EQ(tree.rect("box"), QRectF(0, 0, 220, 120));
    // Bottom-right inside the padding: 10 + 200 - 5 - 20, 10 + 100 - 6 - 10.
    EXPECT_EQ(tree.rect("inner"), QRectF(185, 94, 20, 10));
}

// With no children and no size of its own, the root container takes the whole 300 × 200 window it
// is mounted in.
TEST(ContainerControl, EmptyContainerFillsItsBoundedParent) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"container","c":[]})")),
                     "root", {300, 200});
    EXPECT_EQ(tree.rect("root"), QRectF(0, 0, 300, 200));
}

// The box covers (40, 30)-(140, 80), so the click at (50, 40) is at local (10, 10). tap_down
// carries local and global coordinates as JSON and comes before click, which carries no data.
TEST(ContainerControl, PointerEventsCarryTheirData) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"stack","c":["box"]},
        {"i":"box","p":"root","t":"container","c":[],"left":"40","top":"30","width":"100",
         "height":"50","onclick":"true","ontapdown":"true","onhover":"true"})")),
                     "root", {400, 300});
    // (5, 5) is outside the box and yields no event; only the next move into the box produces
    // hover true.
    QTest::mouseMove(&tree.window, QPoint(5, 5));
    QTest::mouseMove(&tree.window, QPoint(50, 40));
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    // Leaving for (300, 250) ends the hover and gives the final hover false.
    QTest::mouseMove(&tree.window, QPoint(300, 250));
    const std::vector<Event> expected = {
        {"box", "hover", "true"},
        {"box", "tap_down", R"({"lx":10.0,"ly":10.0,"gx":50.0,"gy":40.0})"},
        {"box", "click", std::nullopt},
        {"box", "hover", "false"},
    };
    EXPECT_EQ(tree.backend.events, expected);
}

// Both cases replay one path: a move and a click at (10, 70)/(10, 71) in the margin, then a move
// and a click at (71, 51) in the body, then back to the margin and out of the box.
TEST(ContainerControl, InkReactsOnlyOverItsSurfaceInsideTheMargin) {
    // A 200 × 100 body with a margin of 20: the body lies at (20, 20)-(220, 120).
    struct Case {
        // Value substituted into the "ink" attribute.
        const char* ink;
        // Every event the path should record, in order.
        std::vector<Event> expected;
    };
    // With ink on, the moves and the click in the margin are silent. Hover starts at (71, 51), and
    // the tap is measured from the body's corner: 71 − 20 = 51 and 51 − 20 = 31.
    const Case cases[] = {
        {"true",
         {{"box", "hover", "true"},
          {"box", "tap_down", R"({"lx":51.0,"ly":31.0,"gx":71.0,"gy":51.0})"},
          {"box", "click", std::nullopt},
          {"box", "hover", "false"}}},
        // The plain form reacts in the margin and measures from the margin's corner.
        {"false",
         {{"box", "hover", "true"},
          {"box", "tap_down", R"({"lx":10.0,"ly":71.0,"gx":10.0,"gy":71.0})"},
          {"box", "click", std::nullopt},
          {"box", "tap_down", R"({"lx":71.0,"ly":51.0,"gx":71.0,"gy":51.0})"},
          {"box", "click", std::nullopt},
          {"box", "hover", "false"}}},
    };
    for (const Case& c : cases) {
        MountedTree tree(page(QStringLiteral(R"(
            {"i":"root","p":"page","t":"stack","c":["box"]},
            {"i":"box","p":"root","t":"container","c":[],"ink":"%1","margin":"20",
             "width":"200","height":"100","bgcolor":"#2196f3","onclick":"true",
             "ontapdown":"true","onhover":"true"})")
                                  .arg(QLatin1String(c.ink))),
                         "root", {400, 300});
        // Starting outside everything makes the first hover in each case a real entry. In the
        // plain form the last move back to (10, 70) is still inside, so hover false comes only at
        // (300, 250).
        QTest::mouseMove(&tree.window, QPoint(300, 250));
        QTest::mouseMove(&tree.window, QPoint(10, 70));
        QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 71));
        QTest::mouseMove(&tree.window, QPoint(71, 51));
        QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(71, 51));
        QTest::mouseMove(&tree.window, QPoint(10, 70));
        QTest::mouseMove(&tree.window, QPoint(300, 250));
        EXPECT_EQ(tree.backend.events, c.expected) << "ink " << c.ink;
    }
}

// The container has a url and a urltarget. In both cases a click must open the url through the
// launcher with no backend event before the launch, and the click event is sent only when onclick
// is true.
TEST(ContainerControl, UrlOpensBeforeClickAndWithoutOnClickSendsNothing) {
    struct Case {
        const char* onclick;
        size_t events;
    };
    // The second field is the number of backend events expected after the click: one click event,
    // or none.
    for (const Case& c : {Case{"true", 1}, Case{"false", 0}}) {
        SCOPED_TRACE(c.onclick);
        MountedTree tree(page(QStringLiteral(R"(
            {"i":"root","p":"page","t":"container","c":[],"url":"https://example.com/a",
             "urltarget":"_blank","onclick":"%1"})")
                                  .arg(QLatin1String(c.onclick))),
                         "root", {200, 100});
        // The launcher is assigned to tree.env after mounting, and the root slot is rebuilt so
        // that the container is built again with that launcher in place.
        RecordingLauncher launcher(tree.backend);
        tree.env.urlLauncher = &launcher;
        tree.host->rootSlot().rebuild();
        QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // Exactly one launch happens per click whatever onclick says, and an eventsBefore of 0
        // places it ahead of any backend event.
        ASSERT_EQ(launcher.opened.size(), 1u);
        EXPECT_EQ(launcher.opened[0].url, "https://example.com/a");
        EXPECT_EQ(launcher.opened[0].target, "_blank");
        EXPECT_EQ(launcher.opened[0].eventsBefore, 0u);
        EXPECT_EQ(tree.backend.events.size(), c.events);
    }
}

// A disabled row stops clicks on the container inside it; clearing disabled with setAttrs makes
// the same container report a click.
TEST(ContainerControl, DisabledAncestorSilencesTheContainer) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"row","c":["box"],"disabled":"true"},
        {"i":"box","p":"root","t":"container","c":[],"width":"100","height":"50","onclick":"true"})")),
                     "root", {400, 300});
    // The point (20, 150) is fixed rather than taken from the box's rect, and no event of any kind
    // may be recorded.
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 150));
    EXPECT_TRUE(tree.backend.events.empty());
    tree.setAttrs("root", R"({"disabled":"false"})");
    // After re-enabling, the click goes to the centre of the box's laid-out rect, which must yield
    // exactly one click.
    const QPointF center = tree.rect("box").center();
    QTest::mouseClick(&tree.window, Qt::LeftButton, Qt::NoModifier, center.toPoint());
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"box", "click", std::nullopt}}));
}

// With both onclick and onlongpress set, a press held for 700 ms and then released reports
// long_press alone, with no click afterwards.
TEST(ContainerControl, LongPressIsNotAClick) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"container","c":[],"onclick":"true","onlongpress":"true"})")),
                     "root", {200, 100});
    QTest::mousePress(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::qWait(700);
    QTest::mouseRelease(&tree.window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"root", "long_press", std::nullopt}}));
}

// Fifty rows each hold one 10 × 10 container. Changing c7 must rebuild only c7 and its row r7, as
// seen in the debug-print lines that each build writes.
TEST(ContainerControl, AnUpdateRebuildsOnlyTheControlAndItsParent) {
    QString controls = QStringLiteral(R"({"i":"root","p":"page","t":"column","c":[)");
    QString children;
    // controls collects "r0","r1",… with a comma before every id but the first. children adds each
    // row and its container, each with a leading comma, so controls + "]}" + children closes the
    // root entry and then appends the rest.
    for (int i = 0; i < 50; ++i) {
        controls += QStringLiteral("%1\"r%2\"").arg(i ? "," : "").arg(i);
        children += QStringLiteral(R"(,{"i":"r%1","p":"root","t":"row","c":["c%1"]},
            {"i":"c%1","p":"r%1","t":"container","c":[],"width":"10","height":"10"})")
                        .arg(i);
    }
    MountedTree tree(page(controls + "]}" + children), "root", {400, 2000});
    QStringList builds;
    // The sink collects every debug-print line. Printing is enabled only around the one update, so
    // the builds made while mounting are not captured.
    setDebugPrintSink([&](const QString& line) { builds << line; });
    setDebugPrintEnabled(true);
    tree.setAttrs("c7", R"({"width":"30"})");
    // Printing is disabled and the sink cleared before builds goes out of scope, since the lambda
    // holds a reference to it.
    setDebugPrintEnabled(false);
    setDebugPrintSink({});
    // Sorting removes any dependence on the order of the two build lines.
    builds.sort();
    EXPECT_EQ(builds, QStringList({"Container build: c7", "Row build: r7"}));
    // The new width of 30 is laid out after the partial rebuild.
    EXPECT_EQ(tree.rect("c7").width(), 30);
}

// Each case mounts a container with the given attributes and applies one change. It expects an
// animation_end event naming opacity, rotation, scale or container only when onanimationend is
// true and an animation duration covers the changed property.
TEST(ContainerControl, AnimationEndIsSentOnlyWhenAskedFor) {
    struct Case {
        const char* attrs;
        const char* change;
        std::vector<Event> expected;
    };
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
        // The loop above waits up to 60 × 50 ms = 3 s but stops once as many events as expected
        // have arrived; for an empty expectation it does not run at all. The extra 100 ms lets a
        // surplus event show up before the comparison.
        QTest::qWait(100);
        EXPECT_EQ(tree.backend.events, c.expected);
    }
}

// The 100 × 20 box sits at the stack's origin, so its centre is (50, 10). Rotating by π maps its
// top-left corner (0, 0) to (100, 20).
TEST(ContainerControl, RotationAnimatesTowardsHalfATurn) {
    MountedTree tree(page(QStringLiteral(R"(
        {"i":"root","p":"page","t":"stack","c":["box"]},
        {"i":"box","p":"root","t":"container","c":[],"width":"100","height":"20","animaterotation":"200"})")),
                     "root", {300, 300});
    tree.setAttrs("box", R"({"rotate":"3.14159"})");
    // Half a turn about the center: the corners swap places. Animations advance with frames,
    // which come slowly under a software renderer.
    QQuickItem* layer = tree.item("box");
    QPointF topLeft;
    // The loop polls for up to 100 × 50 ms = 5 s and breaks only when both coordinates are within
    // 0.5 of the target.
    for (int wait = 0; wait < 100; ++wait) {
        QTest::qWait(50);
        topLeft = layer->mapToScene(QPointF(0, 0));
        // On the way the corner passes x = 100 once before the end (at about 87%): wait for both.
        if (std::abs(topLeft.x() - 100) < 0.5 && std::abs(topLeft.y() - 20) < 0.5) {
            break;
        }
    }
    EXPECT_NEAR(topLeft.x(), 100, 0.5);
    EXPECT_NEAR(topLeft.y(), 20, 0.5);
}

// The green child fills the box's 100 × 100 body at (20, 20)-(120, 120), and (70, 70) is its
// middle. (21, 21) lies outside a radius-20 corner and outside the circle of radius 50 about (70,
// 70), about 69 away, so it shows green only when nothing clips. (10, 70) lies in the margin.
TEST(ContainerControl, ContentClipsToTheRoundedOrCircularShape) {
    struct Case {
        const char* attrs;
        // Whether the pixel at (21, 21) is expected to differ from green.
        bool cornerCut;
    };
    const Case cases[] = {
        // Rounded corners clip by default; "none" turns it off.
        {R"("borderradius":"20")", true},
        {R"("borderradius":"20","clipbehavior":"none")", false},
        // A circle clips to the circle.
        {R"("shape":"circle","clipbehavior":"hardEdge")", true},
        // Without a radius nothing is clipped by default.
        {R"("bgcolor":"#0000ff")", false},
    };
    for (const Case& c : cases) {
        MountedTree tree(page(QStringLiteral(R"(
            {"i":"root","p":"page","t":"stack","c":["box"]},
            {"i":"box","p":"root","t":"container","c":["fill"],"margin":"20","width":"100",
             "height":"100",%1},
            {"i":"fill","p":"box","t":"container","n":"content","bgcolor":"#00ff00"})")
                                    .arg(QString::fromUtf8(c.attrs))),
                         "root", {300, 200});
        const QImage image = saveScreenshot(tree.window, "container-clip");
        EXPECT_EQ(image.pixelColor(70, 70), QColor(Qt::green)) << c.attrs;
        EXPECT_EQ(image.pixelColor(21, 21) != QColor(Qt::green), c.cornerCut) << c.attrs;
        // Nothing reaches into the margin.
        EXPECT_NE(image.pixelColor(10, 70), QColor(Qt::green)) << c.attrs;
    }
}

// Each case paints a 100 × 100 box and reads its middle. White modulated by red gives red, and
// green modulated by red gives 0 in every channel, which is black. Blue srcOver green is blue.
// Screen of red and green gives 255, 255, 0, which is yellow. dst keeps the green box.
TEST(ContainerControl, ColorFilterBlendsItsColorOverTheBox) {
    struct Case {
        const char* background;
        const char* filter;
        QColor expected;
    };
    const Case cases[] = {
        {"#ffffff", R"({\"color\":\"#ff0000\",\"blend_mode\":\"modulate\"})", Qt::red},
        {"#00ff00", R"({\"color\":\"#ff0000\",\"blend_mode\":\"modulate\"})", Qt::black},
        {"#00ff00", R"({\"color\":\"#0000ff\",\"blend_mode\":\"srcOver\"})", Qt::blue},
        {"#00ff00", R"({\"color\":\"#ff0000\",\"blend_mode\":\"screen\"})", Qt::yellow},
        {"#00ff00", R"({\"color\":\"#ff0000\",\"blend_mode\":\"dst\"})", Qt::green},
        // Without a blend mode there is no filter.
        {"#00ff00", R"({\"color\":\"#ff0000\"})", Qt::green},
    };
    for (const Case& c : cases) {
        MountedTree tree(page(QStringLiteral(R"(
            {"i":"root","p":"page","t":"stack","c":["box"]},
            {"i":"box","p":"root","t":"container","width":"100","height":"100","bgcolor":"%1",
             "colorfilter":"%2"})")
                                  .arg(QString::fromUtf8(c.background), QString::fromUtf8(c.filter))),
                         "root", {300, 200});
        // The layout check guarantees that (50, 50) falls inside the box.
        EXPECT_EQ(tree.rect("box"), QRectF(0, 0, 100, 100)) << c.filter;
        const QImage image = saveScreenshot(tree.window, "container-color-filter");
        EXPECT_EQ(image.pixelColor(50, 50), c.expected) << c.background << " " << c.filter;
    }
}

TEST(ContainerControl, BlurSoftensOnlyWhatLiesBehindTheBox) {
    // Red left of x = 100, blue right of it; a 60 × 60 glass box over the seam with a black
    // dot in its middle, rounded by 20.
    struct Case {
        // Blur attribute value: a single number, a two-element list, or an object with sigma_x and
        // sigma_y. "0" means no blur.
        const char* blur;
        // Whether the pixel near the seam must mix in blue.
        bool blurred;
    };
    const Case cases[] = {
        {"8", true},
        {R"([8, 0])", true},
        {R"({\"sigma_x\":8,\"sigma_y\":8})", true},
        {"0", false},
    };
    for (const Case& c : cases) {
        // The glass covers (70, 20)-(130, 80) over the seam at x = 100. Its alignment of 0, 0
        // centres the 6 × 6 dot at (97, 47)-(103, 53).
        MountedTree tree(page(QStringLiteral(R"(
            {"i":"root","p":"page","t":"stack","c":["back","glass"],"width":"200","height":"100"},
            {"i":"back","p":"root","t":"row","c":["red","blue"],"spacing":"0"},
            {"i":"red","p":"back","t":"container","width":"100","height":"100","bgcolor":"#ff0000"},
            {"i":"blue","p":"back","t":"container","width":"100","height":"100","bgcolor":"#0000ff"},
            {"i":"glass","p":"root","t":"container","c":["dot"],"left":"70","top":"20",
             "width":"60","height":"60","borderradius":"20","alignment":"{\"x\":0,\"y\":0}","blur":"%1"},
            {"i":"dot","p":"glass","t":"container","n":"content","width":"6","height":"6",
             "bgcolor":"#000000"})")
                                  .arg(QString::fromUtf8(c.blur))),
                         "root", {300, 200});
        // Several frames: a box that captured itself would darken around the dot frame by frame.
        for (int frame = 0; frame < 4; ++frame) {
            tree.window.grabWindow();
        }
        const QImage image =
            saveScreenshot(tree.window, QStringLiteral("container-blur-%1").arg(&c - cases));
        // (97, 40) is three pixels left of the seam inside the glass. It stays pure red unless
        // blue has been blurred across the seam.
        const QColor nearSeam = image.pixelColor(97, 40);
        if (c.blurred) {
            EXPECT_GT(nearSeam.blue(), 40) << c.blur;
            EXPECT_GT(nearSeam.red(), 120) << c.blur;
        } else {
            EXPECT_EQ(nearSeam, QColor(Qt::red)) << c.blur;
        }
        // The dot is in front of the blur, sharp, and not part of what is blurred.
        EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::black)) << c.blur;
        // (100, 58) lies five pixels below the dot. A red plus blue sum above 230 shows that the
        // black dot was not blurred into it.
        const QColor besideDot = image.pixelColor(100, 58);
        EXPECT_GT(besideDot.red() + besideDot.blue(), 230) << c.blur;
        // Outside the box, and in its cut corner, the backdrop stays sharp.
        EXPECT_EQ(image.pixelColor(97, 10), QColor(Qt::red)) << c.blur;
        // (72, 22) is inside the glass's bounding square but within its radius-20 top-left corner,
        // so it falls outside the rounded shape.
        EXPECT_EQ(image.pixelColor(72, 22), QColor(Qt::red)) << c.blur;
    }
}

TEST(ContainerControl, BlurKeepsTheBackdropUpright) {
    // Four 50 × 50 squares, red and green above blue and black, under a box from (30, 10) to
    // (90, 70) whose slight blur leaves the colours readable: a mirrored capture would swap
    // them.
    MountedTree tree(page(R"(
        {"i":"root","p":"page","t":"stack","c":["back","glass"],"width":"100","height":"100"},
        {"i":"back","p":"root","t":"column","c":["top","bottom"],"spacing":"0"},
        {"i":"top","p":"back","t":"row","c":["red","green"],"spacing":"0"},
        {"i":"bottom","p":"back","t":"row","c":["blue","black"],"spacing":"0"},
        {"i":"red","p":"top","t":"container","width":"50","height":"50","bgcolor":"#ff0000"},
        {"i":"green","p":"top","t":"container","width":"50","height":"50","bgcolor":"#00ff00"},
        {"i":"blue","p":"bottom","t":"container","width":"50","height":"50","bgcolor":"#0000ff"},
        {"i":"black","p":"bottom","t":"container","width":"50","height":"50","bgcolor":"#000000"},
        {"i":"glass","p":"root","t":"container","left":"30","top":"10","width":"60",
         "height":"60","blur":"1"})"),
                     "root", {200, 200});
    // Each sampled point lies inside the glass and at least 10 pixels from a square's edge, so a
    // blur of 1 must leave the pure colour.
    const QImage image = saveScreenshot(tree.window, "container-blur-upright");
    EXPECT_EQ(image.pixelColor(40, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(80, 20), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(40, 60), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(80, 60), QColor(Qt::black));

    // Without the blur the box draws nothing over the squares, and the window goes on drawing.
    tree.setAttrs("glass", R"({"blur":"null"})");
    // (49, 20) and (51, 20) straddle the red–green edge. Each keeps its pure colour only if no
    // blur remains and a new frame has been drawn.
    const QImage after = saveScreenshot(tree.window, "container-blur-removed");
    EXPECT_EQ(after.pixelColor(49, 20), QColor(Qt::red));
    EXPECT_EQ(after.pixelColor(51, 20), QColor(Qt::green));
}

TEST(ContainerControl, TextInFrontOfABlurIsDrawn) {
    // Glyphs are uploaded before each frame; the blurred box's own text must get that too.
    MountedTree tree(page(R"(
        {"i":"root","p":"page","t":"stack","c":["back","glass"],"width":"200","height":"100"},
        {"i":"back","p":"root","t":"container","width":"200","height":"100","bgcolor":"#ffffff"},
        {"i":"glass","p":"root","t":"container","c":["label"],"width":"200","height":"100",
         "blur":"4"},
        {"i":"label","p":"glass","t":"text","n":"content","value":"Hi","size":"40",
         "color":"#000000"})"),
                     "root", {300, 200});
    const QImage image = saveScreenshot(tree.window, "container-blur-text");
    const QRect text = tree.rect("label").toAlignedRect();
    ASSERT_FALSE(text.isEmpty());
    // Counts pixels with lightness below 80 inside the label's aligned rect. Black text at size 40
    // over white must produce more than 50 of them.
    int dark = 0;
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x) {
            dark += image.pixelColor(x, y).lightness() < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 50);
}
