/*
 * Each test writes the wire records of a line chart with ChartTree, mounts them in a window, and
 * checks the result in one of several ways: pixel colors at chosen spots, the places of label
 * controls, the chart_event data the backend got, or the tooltip groups the scene reports. A test
 * reads pixels only after waitForPaints has seen the chart's picture painted. Controls are looked
 * up by the ids ChartTree hands out in the order of its adds: "root", then "c1", "c2" and so on.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "chart_test_support.h"
#include "controls/charts/line_chart_scene.h"

namespace {

// Full-strength primary colors, so that near() can tell line, area and grid pixels from one
// another and from the white background.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);

// One pixel, in window coordinates, and the color expected there.
struct Probe {
    int x;
    int y;
    QColor color;
};

// A series "data" of points (x, y) given as texts, so that "nan" and "inf" can be written.
QString series(ChartTree& chart, const QString& attrs,
               const std::vector<std::pair<QString, QString>>& points,
               const QString& pointAttrs = {}) {
    // The series id is counted from the records added so far: on a chart with only its root it is
    // "c1", and its points follow as "c2", "c3" and so on.
    const QString id = chart.add(QStringLiteral("root"), QStringLiteral("data"), attrs);
    for (const auto& [x, y] : points) {
        // Every point gets the same pointAttrs, joined after a comma; with none given, only x and
        // y are written.
        chart.add(id, QStringLiteral("p"),
                  QStringLiteral(R"("x":"%1","y":"%2")").arg(x, y) +
                      (pointAttrs.isEmpty() ? QString() : ',' + pointAttrs));
    }
    return id;
}

// Uses EXPECT rather than ASSERT, so one run reports every wrong probe with its place and both
// color names.
void expectProbes(const QImage& image, const std::vector<Probe>& probes) {
    for (const Probe& probe : probes) {
        const QColor actual = image.pixelColor(probe.x, probe.y);
        EXPECT_TRUE(near(actual, probe.color))
            << "at " << probe.x << "," << probe.y << ": " << actual.name().toStdString()
            << " instead of " << probe.color.name().toStdString();
    }
}

// A red stroke 4 pixels wide, so that a probe exactly on the ideal line lands inside the stroke.
const QString kRedLine = QStringLiteral(R"("color":"#ff0000","strokeWidth":"4")");

}  // namespace

// The chart fills 400 x 300 with no axes: the plot is the whole item, x and y run 0 to 10.
TEST(LineChartControl, DrawsLinesAreasAndGridLines) {
    struct Case {
        const char* name;
        QString chartAttrs;
        QString seriesAttrs;
        std::vector<std::pair<QString, QString>> points;
        std::vector<Probe> probes;
    };
    // With no axes, 40 pixels make one unit of x and 30 pixels one unit of y, and y grows upward:
    // (5, 5) lands at (200, 150), (100, 225) is the point (2.5, 2.5) on the diagonal, (100, 60) is
    // (2.5, 8) above it and (300, 240) is (7.5, 2) below it. The grid line at y = 5 is row 150. In
    // the gap cases, both finite points stand alone and no segment joins them. In the curved case,
    // (5, 10) lands at (200, 0).
    const std::vector<Case> cases = {
        {"a straight line corner to corner",
         {},
         kRedLine,
         {{"0", "0"}, {"10", "10"}},
         {{200, 150, kRed}, {100, 225, kRed}, {100, 60, kWhite}, {300, 240, kWhite}}},
        {"the area below in its color",
         {},
         kRedLine + R"(,"belowLineBgcolor":"#0000ff")",
         {{"0", "0"}, {"10", "10"}},
         {{300, 240, kBlue}, {100, 60, kWhite}}},
        {"the area above in its color",
         {},
         kRedLine + R"(,"aboveLineBgcolor":"#0000ff")",
         {{"0", "0"}, {"10", "10"}},
         {{100, 60, kBlue}, {300, 240, kWhite}}},
        {"a horizontal grid line every 5",
         R"("horizontalGridLines":)" + jsonAttr(R"({"color":"#00ff00","width":3,"interval":5})"),
         kRedLine,
         {{"0", "0"}, {"10", "10"}},
         {{60, 150, kGreen}, {340, 150, kGreen}, {60, 100, kWhite}}},
        {"a point that is not a number leaves a gap",
         {},
         kRedLine,
         {{"0", "0"}, {"5", "nan"}, {"10", "10"}},
         {{200, 150, kWhite}, {100, 225, kWhite}}},
        {"an infinite point leaves a gap and does not stretch the range",
         {},
         kRedLine,
         {{"0", "0"}, {"5", "inf"}, {"10", "10"}, {"11", "inf"}},
         {{200, 150, kWhite}, {60, 150, kWhite}}},
        {"a curved line passes through its points",
         {},
         kRedLine + R"(,"curved":"true")",
         {{"0", "0"}, {"5", "10"}, {"10", "0"}},
         {{200, 0, kRed}, {200, 150, kWhite}}},
    };
    // Each case mounts a fresh tree; SCOPED_TRACE puts the case name on every failure inside the
    // loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartTree chart(QStringLiteral("linechart"), c.chartAttrs);
        series(chart, c.seriesAttrs, c.points);
        MountedTree tree(chart.page(), "root", {400, 300});
        // Stops the case if no paint comes within the wait, so the probes never read an unpainted
        // window.
        ASSERT_TRUE(waitForPaints(tree));
        expectProbes(saveScreenshot(tree.window, QStringLiteral("linechart-%1").arg(c.name)),
                     c.probes);
    }
}

// minx, maxx, miny and maxy fix both ranges at 0 to 10. Stroke width 0 leaves only the point
// markers, at (80, 150), (200, 150) and (320, 150). The middle point's own "point":"false"
// overrides the series' "true", so its spot stays white.
TEST(LineChartControl, APointWithPointFalseIsHiddenWhileTheOthersAreDrawn) {
    ChartTree chart(QStringLiteral("linechart"),
                    R"("minx":"0","maxx":"10","miny":"0","maxy":"10")");
    const QString line =
        chart.add("root", "data", R"("color":"#ff0000","strokeWidth":"0","point":"true")");
    chart.add(line, "p", R"("x":"2","y":"5")");
    chart.add(line, "p", R"("x":"5","y":"5","point":"false")");
    chart.add(line, "p", R"("x":"8","y":"5")");
    MountedTree tree(chart.page(), "root", {400, 300});
    ASSERT_TRUE(waitForPaints(tree));
    const QImage image = saveScreenshot(tree.window, "linechart-hidden-point");
    expectProbes(image, {{80, 150, kRed}, {320, 150, kRed}, {200, 150, kWhite}});
}

// A blue border of width 2 marks the plot's left and bottom edges. The ids run c1 for the left
// axis, c2 for the bottom axis, c3 for the title "Days", c4 and c5 for the label at 0 and its text
// "Mon", and c6 and c7 for the label at 0.25 and its text.
TEST(LineChartControl, WithoutDataItDrawsItsAxesAndPlacesLabelControlsAtTheirTicks) {
    ChartTree chart(
        QStringLiteral("linechart"),
        R"("border":)" + jsonAttr(R"({"l":{"c":"#0000ff","w":2},"b":{"c":"#0000ff","w":2}})"));
    chart.axis("l", R"("labelsSize":"40")");
    chart.axis("b", R"("labelsInterval":"0.5")", "Days", {{"0", "Mon"}, {"0.25", "Never"}});
    MountedTree tree(chart.page(), "root", {400, 300});
    ASSERT_TRUE(waitForPaints(tree));
    const QImage image = saveScreenshot(tree.window, "linechart-no-data");
    // Left: 40 for labels; bottom: 22 for labels and 16 for the title.
    const QRect plot(40, 0, 360, 300 - 38);
    // QRect::bottom() is top + height - 1 = 261, so the bottom border is probed on row 260 and the
    // left border on column 41.
    expectProbes(image, {{41, 100, kBlue}, {200, plot.bottom() - 1, kBlue}, {200, 100, kWhite}});
    // The default numbers of the left axis: some ink in its band.
    bool ink = false;
    // Looks for any pixel more than 8 away from white in the 36 columns left of the plot, the band
    // where the left axis draws its own numbers.
    for (int y = 0; y < plot.bottom() && !ink; ++y) {
        for (int x = 0; x < 36 && !ink; ++x) {
            ink = !near(image.pixelColor(x, y), kWhite, 8);
        }
    }
    EXPECT_TRUE(ink);
    // "Mon" sits under x = 0; the label at 0.25 is not a tick and stays hidden; the title is
    // centred under the plot.
    QQuickItem* mon = tree.item("c5");
    QQuickItem* never = tree.item("c7");
    QQuickItem* title = tree.item("c3");
    ASSERT_TRUE(mon && never && title);
    EXPECT_TRUE(mon->isVisible());
    EXPECT_FALSE(never->isVisible());
    // Mon belongs at x = 0, which is the plot's left edge at 40, and its centre sits 11 below the
    // plot, in the middle of the 22-pixel label band.
    EXPECT_NEAR(tree.rect("c5").center().x(), 40, 1);
    EXPECT_NEAR(tree.rect("c5").center().y(), plot.bottom() + 11, 1);
    // The title centre: 40 + 360 / 2 = 220 across, and the middle of the 16-pixel band at the
    // bottom, 300 - 8, down.
    EXPECT_NEAR(tree.rect("c3").center().x(), 220, 1);
    EXPECT_NEAR(tree.rect("c3").center().y(), 300 - 8, 1);
}

// onChartEvent turns the events on; animate is false. The y values are x % 3, and point k sits at
// pixel x = 40k.
TEST(LineChartControl, HoveringSendsOneEventPerChangeOfTypeOrSpot) {
    ChartTree chart(QStringLiteral("linechart"), R"("onChartEvent":"true","animate":"false")");
    std::vector<std::pair<QString, QString>> points;
    for (int x = 0; x <= 10; ++x) {
        points.push_back({QString::number(x), QString::number(x % 3)});
    }
    series(chart, kRedLine, points);
    MountedTree tree(chart.page(), "root", {400, 300});
    ASSERT_TRUE(waitForPaints(tree));
    ChartItem* item = chartItemIn(tree.item("root"));
    // The paint count after the first paint, kept to show that hovering does not repaint the
    // chart's picture.
    const int paints = item->paintCount();
    // Points lie 40 pixels apart; a touch reaches 10 pixels along x.
    for (const int x : {200, 201, 203, 199, 220, 221, 240, 242, 241}) {
        QTest::mouseMove(&tree.window, QPoint(x, 150));
        // A frame is rendered after each move, before the next one.
        tree.window.grabWindow();
    }
    // Moving to 200, 201, 203 and 199 stays on spot 5, 220 and 221 are beyond the reach, and 240,
    // 242 and 241 are on spot 6, so only three changes are expected.
    const QString spot5 = R"([{"bar_index":0,"spot_index":5}])";
    const QString spot6 = R"([{"bar_index":0,"spot_index":6}])";
    const QStringList events = chartEvents(tree);
    // Only the last three events are compared, so events sent before the pointer reached 200 do
    // not matter; the loop after it checks that no two neighbours repeat.
    ASSERT_GE(events.size(), 3);
    EXPECT_EQ(events.mid(events.size() - 3),
              (QStringList{R"({"type":"PointerHoverEvent","spots":)" + spot5 + "}",
                           R"({"type":"PointerHoverEvent","spots":[]})",
                           R"({"type":"PointerHoverEvent","spots":)" + spot6 + "}"}));
    for (int i = 1; i < events.size(); ++i) {
        EXPECT_NE(events[i], events[i - 1]);
    }
    // The hover moved the overlay and left the picture alone.
    EXPECT_EQ(item->paintCount(), paints);
    EXPECT_GT(item->overlayPaintCount(), 0);
    // The overlay keeps the last hovered spot: series 0, point 6.
    EXPECT_EQ(item->shownTouch().spots, (std::vector<ChartSpot>{{0, 6}}));
}

// Red runs y = x and blue y = 6 - x over x = 1 to 5, so both pass through (3, 3); the point at x =
// 3, index 2 in each series, is marked selected.
TEST(LineChartControl, SelectedPointsAtOneXShowOneTooltipGroupWhenNotInteractive) {
    ChartTree chart(QStringLiteral("linechart"), R"("interactive":"false","animate":"false")");
    for (const QString color : {"#ff0000", "#0000ff"}) {
        const QString line =
            chart.add("root", "data", QStringLiteral(R"("color":"%1")").arg(color));
        for (int x = 1; x <= 5; ++x) {
            chart.add(line, "p",
                      QStringLiteral(R"("x":"%1","y":"%2"%3)")
                          .arg(x)
                          .arg(color == QLatin1String("#ff0000") ? x : 6 - x)
                          .arg(x == 3 ? R"(,"selected":"true")" : ""));
        }
    }
    MountedTree tree(chart.page(), "root", {400, 300});
    ASSERT_TRUE(waitForPaints(tree));
    const auto* scene =
        dynamic_cast<const LineChartScene*>(chartItemIn(tree.item("root"))->scene().get());
    ASSERT_NE(scene, nullptr);
    // With interactive false and an empty touch, the selected points that share one x still make a
    // single group, holding one spot from each series.
    const auto groups = scene->tooltipGroups({});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front(), (std::vector<ChartSpot>{{0, 2}, {1, 2}}));
    // The group's box stands above the points, in the tooltip color, without any touch.
    const QRectF box = scene->tooltipRect(groups.front(), {400, 300});
    EXPECT_NEAR(box.center().x(), 200, 1);
    EXPECT_LT(box.bottom(), 150);
    // The standing tooltip is drawn on the overlay, so the screenshot waits for an overlay paint.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return chartItemIn(tree.item("root"))->overlayPaintCount() > 0; }));
    const QImage image = saveScreenshot(tree.window, "linechart-standing-tooltip");
    // Probed 3 pixels inside the box's left edge, at its vertical centre.
    expectProbes(image, {{int(box.left()) + 3, int(box.center().y()), QColor(0x60, 0x7D, 0x8B)}});
}

TEST(LineChartControl, IsThreeHundredHighInAColumnWithoutAHeight) {
    ChartTree chart(QStringLiteral("linechart"));
    series(chart, kRedLine, {{"0", "0"}, {"1", "1"}});
    // Both replace calls match the exact text of the page and root records, and together put a
    // column "col" between the page and the chart.
    QString page = chart.page();
    page.replace(
        R"({"i":"page","p":"","t":"page","c":["root"]})",
        R"({"i":"page","p":"","t":"page","c":["col"]},{"i":"col","p":"page","t":"column","c":["root"]})");
    page.replace(R"({"i":"root","p":"page")", R"({"i":"root","p":"col")");
    // The column is mounted as the tree's root in a 600-high window, so the chart's height has to
    // come from the chart itself.
    MountedTree tree(page, "col", {400, 600});
    EXPECT_DOUBLE_EQ(tree.rect("root").height(), 300.0);
}

// The numbers and label controls at the ends of an axis sit on the plot's corners: the chart
// keeps room for their outer halves instead of cutting them at its edge.
TEST(LineChartControl, LabelsAtTheEndsOfTheAxesShowWhole) {
    // An empty list leaves the bottom axis to draw its own numbers.
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> bottomLabels;  // none: the chart's numbers
    };
    const std::vector<Case> cases = {
        {"the chart's numbers", {}},
        {"a label control at the last tick", {{"10", "Friday"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Borders of width 1 on the top and right only mark the plot's top and right edges, so
        // they can be found by scanning.
        ChartTree chart(QStringLiteral("linechart"),
                        R"("minx":"0","maxx":"10","miny":"0","maxy":"10","border":)" +
                            jsonAttr(R"({"t":{"c":"#0000ff","w":1},"r":{"c":"#0000ff","w":1}})"));
        chart.axis("l", R"("labelsSize":"40")");
        // An interval of 5 gives ticks at 0, 5 and 10; the label control at 10 sits on the plot's
        // right corner.
        chart.axis("b", R"("labelsInterval":"5")", {}, c.bottomLabels);
        MountedTree tree(chart.page(), "root", {400, 300});
        ASSERT_TRUE(waitForPaints(tree));
        const QImage image = saveScreenshot(tree.window, QStringLiteral("linechart-ends-%1")
                                                             .arg(c.name)
                                                             .replace(' ', '-'));
        // The plot's top and right edges: the blue border lines.
        int top = -1;
        // Goes down column 200 and stops at the first blue pixel, the top border.
        for (int y = 0; y < 150 && top < 0; ++y) {
            top = near(image.pixelColor(200, y), kBlue) ? y : -1;
        }
        int right = -1;
        // Goes left along row 150 from the window's last column and stops at the first blue pixel,
        // the right border.
        for (int x = 399; x > 200 && right < 0; --x) {
            right = near(image.pixelColor(x, 150), kBlue) ? x : -1;
        }
        // A top above 0 and a right short of 399 show that room was kept outside the plot.
        ASSERT_GT(top, 0);
        ASSERT_LT(right, 399);
        // The ink of the top number of the left axis, and of the last label under the plot.
        auto inkBox = [&](QRect area) {
            QRect ink;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    if (!near(pixel, kWhite, 60) && !near(pixel, kBlue)) {
                        ink |= QRect(x, y, 1, 1);
                    }
                }
            }
            return ink;
        };
        // The left band 38 wide, from the window top to 12 rows below the plot top, where the top
        // number of the left axis is drawn.
        const QRect topNumber = inkBox(QRect(0, 0, 38, top + 12));
        // From 40 left of the right edge to the window's edge, across the bottom 22 rows, where
        // the label at x = 10 is drawn.
        const QRect lastLabel = inkBox(QRect(right - 40, 300 - 22, 400 - (right - 40), 22));
        ASSERT_FALSE(topNumber.isEmpty());
        ASSERT_FALSE(lastLabel.isEmpty());
        // The number is not cut at the window's top and is centred on the top tick; the label is
        // not cut at the right and is centred on the right edge.
        EXPECT_GT(topNumber.top(), 0);
        EXPECT_NEAR(topNumber.center().y(), top, 2);
        EXPECT_LT(lastLabel.right(), 399);
        EXPECT_NEAR(lastLabel.center().x(), right, 2);
    }
}
