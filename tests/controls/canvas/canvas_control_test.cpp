/*
 * Builds canvases with canvasPage from shape records, mounts them in 200 by 200 windows, and
 * checks chosen pixels of the grabbed image against expected colors or blank. It covers each shape
 * type and paint, gradients, blur, dash patterns, dropping of shapes that cannot be drawn, text
 * placement and styling, re-reading only a changed shape with one repaint, resize events and a
 * content child. Shape records are named s0, s1 and so on, and setAttrs calls and span parents
 * rely on those names.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "canvas_test_support.h"
#include "items/text/styled_paragraph.h"
#include "style/theme/theme_scope.h"

namespace {

using Event = RecordingBackend::Event;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// One pixel check holds window coordinates and the color expected there; no color means the pixel
// must be blank.
struct Probe {
    int x;
    int y;
    std::optional<QColor> color;  // none: nothing drawn there
};

struct ShapeCase {
    const char* name;
    std::vector<ShapeRecord> shapes;
    std::vector<Probe> probes;
};

// Turns a paint JSON into a "paint": attribute fragment through jsonAttr. It adds no trailing
// comma, so cases place it last.
QString paint(const QString& json) {
    return QStringLiteral(R"("paint":)") + jsonAttr(json);
}

// Every probe is traced with its coordinates and the actual color's name, so a failure points at
// the exact pixel.
void expectProbes(const QImage& image, const std::vector<Probe>& probes) {
    for (const Probe& probe : probes) {
        const QColor actual = image.pixelColor(probe.x, probe.y);
        SCOPED_TRACE(QStringLiteral("at %1,%2: %3")
                         .arg(probe.x)
                         .arg(probe.y)
                         .arg(actual.name())
                         .toStdString());
        if (probe.color) {
            EXPECT_TRUE(near(actual, *probe.color)) << probe.color->name().toStdString();
        } else {
            EXPECT_TRUE(blank(actual));
        }
    }
}

}  // namespace

// A line is stroked even when its paint says fill, so at width 6 a point 10 pixels off it stays
// blank. For the circle of radius 40 about (100,100), the point (135,100) is 35 away and red,
// while (145,100) and (68,68), about 45 away, stay blank; (68,68) lies inside the bounding square.
// The rounded rectangle leaves its corner pixel (22,22) outside the radius-30 arc, and (100,125)
// lies below its bottom edge at 120.
TEST(CanvasControl, DrawsEveryShapeWithItsPaint) {
    const QString red = paint(R"({"color":"#ff0000"})");
    const QString redStroke = paint(R"({"color":"#ff0000","style":"stroke","stroke_width":4})");
    // The arc's sweep of 1.5708 turns from the right edge toward the bottom, so the lower right
    // quarter fills. Without its centre, the arc keeps only the part beyond the chord from
    // (180,100) to (100,180), where x+y=280: (150,150) sums to 300 and is red, and (110,110) sums
    // to 220 and is blank. Round-capped points of width 10 are dots of radius 5, so (54,54), about
    // 5.7 away, is blank. LINES joins points only in pairs, which leaves no segment between
    // (180,50) and (20,150).
    const std::vector<ShapeCase> cases = {
        {"a line whose paint fills is still stroked",
         {{"line", R"("x1":"20","y1":"100","x2":"180","y2":"100",)" +
                       paint(R"({"color":"#ff0000","style":"fill","stroke_width":6})")}},
         {{100, 100, kRed}, {20, 100, kRed}, {100, 110, {}}, {190, 100, {}}}},
        {"a filled circle",
         {{"circle", R"("x":"100","y":"100","radius":"40",)" + red}},
         {{100, 100, kRed}, {135, 100, kRed}, {145, 100, {}}, {68, 68, {}}}},
        {"a stroked circle is a ring",
         {{"circle", R"("x":"100","y":"100","radius":"40",)" + redStroke}},
         {{140, 100, kRed}, {100, 60, kRed}, {100, 100, {}}}},
        {"a rectangle with rounded corners",
         {{"rect", R"("x":"20","y":"20","width":"160","height":"100","borderradius":"30",)" + red}},
         {{100, 70, kRed}, {22, 22, {}}, {22, 70, kRed}, {100, 125, {}}}},
        {"an oval inscribed in its box",
         {{"oval", R"("x":"0","y":"50","width":"200","height":"100",)" + red}},
         {{100, 100, kRed}, {5, 100, kRed}, {100, 55, kRed}, {10, 55, {}}}},
        {"an arc closed through its centre",
         {{"arc",
           R"("x":"20","y":"20","width":"160","height":"160","startangle":"0","sweepangle":"1.5708","usecenter":"true",)" +
               red}},
         {{130, 130, kRed}, {70, 130, {}}, {130, 70, {}}}},
        {"an arc without its centre fills the chord",
         {{"arc",
           R"("x":"20","y":"20","width":"160","height":"160","startangle":"0","sweepangle":"1.5708",)" +
               red}},
         {{150, 150, kRed}, {110, 110, {}}}},
        {"a path of lines and a cubic curve, closed",
         {{"path",
           R"("elements":)" +
               jsonAttr(
                   R"([{"type":"moveto","x":20,"y":20},{"type":"lineto","x":180,"y":20},{"type":"cubicto","cp1x":180,"cp1y":120,"cp2x":20,"cp2y":120,"x":20,"y":20},{"type":"close"}])") +
               "," + red}},
         {{100, 40, kRed}, {100, 85, kRed}, {100, 100, {}}, {185, 40, {}}}},
        {"arcto and conicto",
         {{"path",
           R"("elements":)" +
               jsonAttr(
                   R"([{"type":"moveto","x":20,"y":100},{"type":"arcto","x":180,"y":100,"radius":80,"clockwise":true},{"type":"close"},{"type":"moveto","x":20,"y":120},{"type":"conicto","cp1x":100,"cp1y":200,"x":180,"y":120,"w":0.7071}])") +
               "," + red}},
         {{100, 30, kRed}, {100, 170, {}}, {100, 135, kRed}, {100, 110, {}}}},
        {"points as dots, round with round caps",
         {{"points", R"("points":)" + jsonAttr(R"([[50,50],[150,150]])") + "," +
                         paint(R"({"color":"#ff0000","stroke_width":10,"stroke_cap":"round"})")}},
         {{50, 50, kRed}, {150, 150, kRed}, {100, 100, {}}, {54, 54, {}}}},
        {"points as segments between pairs",
         {{"points", R"("points":)" + jsonAttr(R"([[20,50],[180,50],[20,150],[180,150]])") +
                         R"(,"pointmode":"LINES",)" +
                         paint(R"({"color":"#ff0000","stroke_width":4})")}},
         {{100, 50, kRed}, {100, 150, kRed}, {20, 100, {}}, {180, 100, {}}}},
        {"points as one line through them all",
         {{"points", R"("points":)" + jsonAttr(R"([[20,50],[180,50],[180,150]])") +
                         R"(,"pointmode":"polygon",)" +
                         paint(R"({"color":"#ff0000","stroke_width":4})")}},
         {{100, 50, kRed}, {180, 100, kRed}, {100, 100, {}}}},
        {"fill covers the whole canvas",
         {{"fill", paint(R"({"color":"#0000ff"})")}},
         {{1, 1, kBlue}, {198, 198, kBlue}}},
        {"color in a blend mode",
         {{"fill", paint(R"({"color":"#ff0000"})")},
          {"color", R"("color":"#0000ff","blendmode":"dstOver")"}},
         {{100, 100, kRed}}},
        {"a linear gradient in canvas pixels",
         {{"rect",
           R"("x":"0","y":"0","width":"200","height":"200",)" +
               paint(
                   R"({"gradient":{"type":"linear","begin":[50,0],"end":[150,0],"colors":["#ff0000","#0000ff"]}})")}},
         {{10, 100, kRed}, {190, 100, kBlue}, {100, 100, QColor(128, 0, 128)}}},
        {"a radial gradient",
         {{"rect",
           R"("x":"0","y":"0","width":"200","height":"200",)" +
               paint(
                   R"({"gradient":{"type":"radial","center":{"x":100,"y":100},"radius":50,"colors":["#ff0000","#0000ff"]}})")}},
         {{100, 100, kRed}, {190, 100, kBlue}, {10, 10, kBlue}}},
        {"a sweep gradient between its angles",
         {{"rect",
           R"("x":"0","y":"0","width":"200","height":"200",)" +
               paint(
                   R"({"gradient":{"type":"sweep","center":[100,100],"start_angle":0,"end_angle":3.14159,"colors":["#ff0000","#0000ff"]}})")}},
         // Just clockwise of the start (right, slightly down) red; just before the end (left,
         // slightly down) blue; beyond the end clamps to blue.
         {{190, 105, kRed}, {10, 105, kBlue}, {100, 10, kBlue}}},
        {"a blurred shape spreads beyond its edge",
         {{"rect", R"("x":"60","y":"60","width":"80","height":"80",)" +
                       paint(R"({"color":"#ff0000","blur_image":6})")}},
         {{100, 100, kRed}, {60, 100, QColor(255, 128, 128)}, {40, 100, {}}}},
    };
    // The linear gradient clamps to red before its begin at x=50 and to blue after its end at 150,
    // and halfway at 100 gives (128,0,128). The radial one is red at its centre and blue from
    // radius 50 outward. dstOver draws the blue behind the red fill, so red remains. The blurred
    // rectangle is about half strength at its edge and blank 20 pixels out. Each case gets a new
    // tree and a screenshot named by its index, &c - cases.data().
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(canvasPage(c.shapes), "root", {200, 200});
        const QImage image =
            saveScreenshot(tree.window, QStringLiteral("canvas-%1").arg(&c - cases.data()));
        expectProbes(image, c.probes);
    }
}

// The pattern [10,5,20] has odd length, so after the 20-pixel dash that opens the second contour,
// 10 acts as a gap and 5 as a dash: 22 and 27 are blank and 32 is red. The all-zero and empty
// patterns fall back to a solid stroke, so x=12, which falls in the first dashed line's gap, stays
// red.
TEST(CanvasControl, DashesFollowThePatternAndRunOnAcrossContours) {
    const std::vector<ShapeCase> cases = {
        // [10, 5] over 100 px: dashes at 0-10, 15-25, ..., 90-100.
        {"a dashed line",
         {{"line",
           R"("x1":"0","y1":"50","x2":"100","y2":"50",)" +
               paint(R"({"color":"#ff0000","stroke_width":6,"stroke_dash_pattern":[10,5]})")}},
         {{2, 50, kRed},
          {8, 50, kRed},
          {12, 50, {}},
          {17, 50, kRed},
          {27, 50, {}},
          {92, 50, kRed},
          {98, 50, kRed},
          {110, 50, {}}}},
        // The first contour (12 px) uses 10 and 5: the second starts with the 20.
        {"the pattern runs on into the next contour",
         {{"path",
           R"("elements":)" +
               jsonAttr(
                   R"([{"type":"moveto","x":0,"y":50},{"type":"lineto","x":12,"y":50},{"type":"moveto","x":0,"y":100},{"type":"lineto","x":60,"y":100}])") +
               "," +
               paint(
                   R"({"color":"#ff0000","style":"stroke","stroke_width":6,"stroke_dash_pattern":[10,5,20]})")}},
         {{5, 50, kRed},
          {11, 50, {}},
          {12 + 0, 100, kRed},
          {18, 100, kRed},
          {22, 100, {}},
          {27, 100, {}},
          {32, 100, kRed}}},
        {"an all-zero pattern draws solid",
         {{"line",
           R"("x1":"0","y1":"50","x2":"100","y2":"50",)" +
               paint(R"({"color":"#ff0000","stroke_width":6,"stroke_dash_pattern":[0,0]})")}},
         {{12, 50, kRed}, {50, 50, kRed}, {98, 50, kRed}}},
        {"an empty pattern draws solid",
         {{"line", R"("x1":"0","y1":"50","x2":"100","y2":"50",)" +
                       paint(R"({"color":"#ff0000","stroke_width":6,"stroke_dash_pattern":[]})")}},
         {{12, 50, kRed}, {50, 50, kRed}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(canvasPage(c.shapes), "root", {200, 200});
        expectProbes(tree.window.grabWindow(), c.probes);
    }
}

TEST(CanvasControl, SkipsWhatCannotBeDrawnAndDrawsTheRest) {
    const QString red = paint(R"({"color":"#ff0000"})");
    MountedTree tree(
        canvasPage({
            {"blob", R"("x":"0","y":"0")"},
            {"circle", R"("y":"100","radius":"90",)" + red},
            {"circle", R"("x":"nan","y":"100","radius":"90",)" + red},
            {"line", R"("x1":"0","y1":"inf","x2":"200","y2":"0",)" + red},
            {"rect", R"("x":"0","y":"0","width":"200","height":"200","paint":"{not json")"},
            {"path",
             R"("elements":)" +
                 jsonAttr(
                     R"([{"type":"moveto","x":20,"y":20},{"type":"zigzag","x":0,"y":0},{"type":"lineto","x":"inf","y":0},{"type":"lineto","x":60,"y":20},{"type":"lineto","x":60,"y":60},{"type":"lineto","x":20,"y":60},{"type":"close"}])") +
                 "," + red},
            {"rect", R"("x":"120","y":"120","width":"40","height":"40",)" + red},
        }),
        "root", {200, 200});
    // The blank probes sit where the skipped shapes would have painted: the radius-90 circles and
    // the full-size rectangle cover (100,100), and that rectangle also covers both lower corners.
    // (40,40) lies in the square the path still closes from (20,20) to (60,60), and (140,140) lies
    // in the last rectangle, which spans 120 to 160.
    const QImage image = saveScreenshot(tree.window, "canvas-skipped");
    // The unknown type, the missing and the infinite coordinates, the bad paint: all skipped.
    expectProbes(image, {{100, 100, {}}, {10, 190, {}}, {190, 190, {}}});
    // The path without its unknown and infinite elements, and the last rectangle.
    expectProbes(image, {{40, 40, kRed}, {140, 140, kRed}});
    // Only the path and the last rectangle are kept as shapes, so the others are dropped when they
    // are read, not merely left undrawn.
    CanvasItem* canvas = canvasItemIn(tree.item("root"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->shapes().size(), 2u);
}

// Alignment (0,0) centres the text on its point (100,100), and the quarter turn of 1.5708 rotates
// it about that point. The ink's centre therefore stays within 6 pixels, while six M's, wider than
// tall when level, become taller than wide.
TEST(CanvasControl, TextIsPlacedByItsAlignmentAndTurnedAboutItsPoint) {
    const QString style =
        QStringLiteral(R"("style":)") + jsonAttr(R"({"size":20,"color":"#ff0000"})");
    struct Case {
        const char* name;
        QString attrs;
        bool turned;
    };
    const Case cases[] = {
        {"centred", R"("alignment":)" + jsonAttr(R"({"x":0,"y":0})"), false},
        {"centred and turned",
         R"("alignment":)" + jsonAttr(R"({"x":0,"y":0})") + R"(,"rotate":"1.5708")", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(canvasPage({{"text", R"("x":"100","y":"100","text":"MMMMMM",)" + style +
                                                  "," + c.attrs}}),
                         "root", {200, 200});
        const QRect box = inkBox(saveScreenshot(
            tree.window, QStringLiteral("canvas-text-%1").arg(c.turned ? "turned" : "level")));
        ASSERT_FALSE(box.isEmpty());
        // The ink sits a little above the middle of its line box (no descenders).
        EXPECT_NEAR(box.center().x(), 100, 6);
        EXPECT_NEAR(box.center().y(), 100, 6);
        EXPECT_EQ(box.height() > box.width(), c.turned) << box.width() << "x" << box.height();
    }
}

TEST(CanvasControl, TextTakesSpansAndTheThemeStyleAndAlignsTopLeftByDefault) {
    // canvasPage's second argument is left empty, and the third adds the span record "sp" as a
    // child of shape s0. With the default top-left alignment, the ink starts between x 20 and 24
    // and no higher than y 30.
    MountedTree tree(canvasPage({{"text", R"("c":["sp"],"x":"20","y":"30","text":"Ab")"}}, {},
                                R"({"i":"sp","p":"s0","t":"textspan","text":"CDEF","style":)" +
                                    jsonAttr(R"({"color":"#0000ff","size":30})") + "}"),
                     "root", {200, 200});
    const QImage image = saveScreenshot(tree.window, "canvas-text-spans");
    const QRect box = inkBox(image);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GE(box.left(), 20);
    EXPECT_LE(box.left(), 24);
    EXPECT_GE(box.top(), 30);
    // Any pixel within 60 of blue in the ink box shows that the span drew in its own color; the
    // scan stops at the first one found.
    bool blue = false;
    for (int x = box.left(); x <= box.right() && !blue; ++x) {
        for (int y = box.top(); y <= box.bottom() && !blue; ++y) {
            blue = near(image.pixelColor(x, y), kBlue, 60);
        }
    }
    EXPECT_TRUE(blue) << "the span's own color";
}

TEST(CanvasControl, ChangingOneShapeReadsThatShapeAloneAndRepaintsOnce) {
    const QString red = paint(R"({"color":"#ff0000"})");
    MountedTree tree(canvasPage({{"rect", R"("x":"0","y":"0","width":"50","height":"50",)" + red},
                                 {"circle", R"("x":"150","y":"150","radius":"20",)" + red}}),
                     "root", {200, 200});
    CanvasItem* canvas = canvasItemIn(tree.item("root"));
    ASSERT_NE(canvas, nullptr);
    // A first grab settles the initial paint, so its count becomes the baseline.
    tree.window.grabWindow();
    const CanvasItem::Shapes before = canvas->shapes();
    const int paints = canvas->paintCount();
    ASSERT_EQ(before.size(), 2u);

    // Frames of an unchanged canvas paint nothing.
    tree.window.grabWindow();
    tree.window.grabWindow();
    EXPECT_EQ(canvas->paintCount(), paints);

    // Moving only the circle must re-read just s1. The rectangle's entry stays equal to the
    // earlier one, the circle's differs, and exactly one repaint follows.
    tree.setAttrs("s1", R"({"x":"100"})");
    const QImage image = tree.window.grabWindow();
    EXPECT_EQ(canvas->paintCount(), paints + 1);
    ASSERT_EQ(canvas->shapes().size(), 2u);
    EXPECT_EQ(canvas->shapes()[0], before[0]) << "the rectangle was not read again";
    EXPECT_NE(canvas->shapes()[1], before[1]);
    // The circle is now centred at (100,150), so the old centre (150,150) is blank.
    EXPECT_TRUE(near(image.pixelColor(100, 150), kRed));
    EXPECT_TRUE(blank(image.pixelColor(150, 150)));
}

// With onresize and a resize interval of 10, the first paint reports 120 by 80 as JSON with
// doubles, and the width change to 150 reports again. Each wait allows up to 5000 ms.
TEST(CanvasControl, ReportsItsSizeOnTheFirstPaintAndAfterResizing) {
    MountedTree tree(pageWith(QStringLiteral(
                         R"({"i":"root","p":"page","t":"stack","c":["cv"]},
               {"i":"cv","p":"root","t":"canvas","c":[],"width":"120","height":"80","onresize":"true","resizeinterval":"10"})")),
                     "root", {300, 300});
    // Re-scans the backend on every call and collects the data of cv's resize events in order,
    // turning missing data into an empty text.
    const auto resizes = [&] {
        std::vector<QString> data;
        for (const Event& event : tree.backend.events) {
            if (event.target == "cv" && event.name == "resize") {
                data.push_back(event.data.value_or(QString()));
            }
        }
        return data;
    };
    tree.window.grabWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return resizes().size() == 1; }, 5000));
    EXPECT_EQ(resizes()[0], R"({"w":120.0,"h":80.0})");

    tree.setAttrs("cv", R"({"width":"150"})");
    tree.window.grabWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return resizes().size() == 2; }, 5000));
    EXPECT_EQ(resizes()[1], R"({"w":150.0,"h":80.0})");

    // Painting the same size again tells nothing.
    tree.setAttrs("cv", R"({"tooltip":"canvas"})");
    tree.window.grabWindow();
    // 30 ms, three resize intervals of 10, pass before the count is checked.
    QTest::qWait(30);
    EXPECT_EQ(resizes().size(), 2u);
}

// The canvas takes its content's 50 by 50 size at the origin. The blue fill paints under the
// content, and its padding of 10 keeps the red dot off the edge band. So (25,25) is red, (5,5)
// shows the blue fill, and (60,60), beyond the canvas, is blank.
TEST(CanvasControl, TakesItsContentsSizeAndShowsItOverTheShapes) {
    MountedTree tree(pageWith(QStringLiteral(
                         R"({"i":"root","p":"page","t":"stack","c":["cv"]},
               {"i":"cv","p":"root","t":"canvas","c":["s0","content"]},
               {"i":"s0","p":"cv","t":"fill","paint":"{\"color\":\"#0000ff\"}"},
               {"i":"content","p":"cv","t":"container","n":"content","width":"50","height":"50",
                "padding":"10","c":["dot"]},
               {"i":"dot","p":"content","t":"container","n":"content","bgcolor":"#ff0000"})")),
                     "root", {200, 200});
    EXPECT_EQ(tree.rect("cv"), QRectF(0, 0, 50, 50));
    const QImage image = tree.window.grabWindow();
    EXPECT_TRUE(near(image.pixelColor(25, 25), kRed));
    EXPECT_TRUE(near(image.pixelColor(5, 5), kBlue));
    EXPECT_TRUE(blank(image.pixelColor(60, 60)));
}

// The text shape s1 holds "A" followed by its span "B". Lengthening the span re-reads s1 alone, so
// the rectangle's entry stays equal and the paragraph grows wider than its first width.
TEST(CanvasControl, AChangedSpanReadsItsTextShapeAgain) {
    MountedTree tree(canvasPage({{"rect", R"("x":"0","y":"0","width":"10","height":"10")"},
                                 {"text", R"("c":["sp"],"x":"20","y":"30","text":"A")"}},
                                {}, R"({"i":"sp","p":"s1","t":"textspan","text":"B"})"),
                     "root", {200, 200});
    CanvasItem* canvas = canvasItemIn(tree.item("root"));
    ASSERT_NE(canvas, nullptr);
    const CanvasItem::Shapes before = canvas->shapes();
    ASSERT_EQ(before.size(), 2u);
    // The second entry is read as a TextShape to take its laid-out paragraph width.
    const double narrow = std::get<TextShape>(*before[1]).paragraph->size().width();

    tree.setAttrs("sp", R"({"text":"BBBBBBBB"})");
    ASSERT_EQ(canvas->shapes().size(), 2u);
    EXPECT_EQ(canvas->shapes()[0], before[0]);
    ASSERT_NE(canvas->shapes()[1], before[1]);
    EXPECT_GT(std::get<TextShape>(*canvas->shapes()[1]).paragraph->size().width(), narrow);
}

// A default ThemeScope supplies the expected values: a text shape with no style takes bodyMedium's
// size and the onSurface color, and a style giving only a size of 30 keeps that size.
TEST(CanvasControl, TextShapesTakeTheThemesBodyMediumStyleInOnSurface) {
    MountedTree tree(canvasPage({{"text", R"("x":"0","y":"0","text":"plain")"},
                                 {"text", R"("x":"0","y":"40","text":"sized","style":)" +
                                              jsonAttr(R"({"size":30})")}}),
                     "root", {200, 200});
    CanvasItem* canvas = canvasItemIn(tree.item("root"));
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(canvas->shapes().size(), 2u);
    const ThemeScope theme;
    const TextStyle body = *theme.textStyle(TextThemeRole::bodyMedium);
    const QColor onSurface = theme.roleColor(ColorRole::onSurface);
    const auto& plain = std::get<TextShape>(*canvas->shapes()[0]);
    EXPECT_EQ(plain.paragraph->runs().at(0).style.size, body.size);
    EXPECT_EQ(plain.paragraph->runs().at(0).style.color, onSurface);
    // A style without a color keeps the theme's.
    const auto& sized = std::get<TextShape>(*canvas->shapes()[1]);
    EXPECT_EQ(sized.paragraph->runs().at(0).style.size, 30.0);
    EXPECT_EQ(sized.paragraph->runs().at(0).style.color, onSurface);
}
