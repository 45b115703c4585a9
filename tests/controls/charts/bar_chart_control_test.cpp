/*
 * Mounts bar charts built through ChartTree and checks what they paint, where the BarChartScene
 * places rods and tooltips, which hover events a rod and its stack items send, and that a stack
 * item without fromY puts an ErrorItem in place of the chart. barScene reaches the scene through
 * the chart item under "root" and gives null when either is missing.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "chart_test_support.h"
#include "controls/charts/bar_chart_scene.h"
#include "controls/core/error_item.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

const BarChartScene* barScene(MountedTree& tree) {
    ChartItem* item = chartItemIn(tree.item("root"));
    // dynamic_cast gives null when the scene is of another chart kind.
    return item ? dynamic_cast<const BarChartScene*>(item->scene().get()) : nullptr;
}

}  // namespace

// Two groups spread evenly over 400 pixels: each 20 wide with 120 pixels around them, so the
// rods stand at x 120..140 and 260..280; y runs 0 to 10 over 300 pixels.
TEST(BarChartControl, DrawsRodsWithTheirStacksAndBackgrounds) {
    ChartTree chart(QStringLiteral("barchart"), R"("animate":"false")");
    const QString first = chart.add("root", "group", R"("x":"0")");
    chart.add(first, "rod", R"("toY":"10","width":"20","color":"#ff0000","borderRadius":"0")");
    const QString second = chart.add("root", "group", R"("x":"1")");
    const QString stacked = chart.add(
        second, "rod",
        R"("toY":"5","width":"20","color":"#ff0000","borderRadius":"0","bgToY":"10","bgColor":"#00ff00")");
    // With y 0..10 over 300 px, rod 1 (to 5) covers y 150..300, its stack (0..2) covers y 240..300
    // and the background (to 10) fills the rest of the column.
    chart.add(stacked, "stack", R"("fromY":"0","toY":"2","color":"#0000ff")");
    MountedTree tree(chart.page(), "root", {400, 300});
    ASSERT_TRUE(waitForPaints(tree));
    const QImage image = saveScreenshot(tree.window, "barchart-rods");
    struct Probe {
        int x;
        int y;
        QColor color;
    };
    // Rod 0 is red top and bottom; rod 1 is red above its stack, blue in it and green in the
    // background above it; between and left of the groups is white.
    for (const Probe& probe : std::vector<Probe>{{130, 10, kRed},
                                                 {130, 290, kRed},
                                                 {270, 200, kRed},
                                                 {270, 280, kBlue},
                                                 {270, 60, QColor(0, 255, 0)},
                                                 {200, 150, kWhite},
                                                 {100, 150, kWhite}}) {
        EXPECT_TRUE(near(image.pixelColor(probe.x, probe.y), probe.color))
            << probe.x << "," << probe.y << ": "
            << image.pixelColor(probe.x, probe.y).name().toStdString();
    }
    const BarChartScene* scene = barScene(tree);
    ASSERT_NE(scene, nullptr);
    // Rod 1 reaches 5 of 10, so its rect starts half way down at y 150.
    EXPECT_EQ(scene->rodRect(0, 0, {400, 300}), QRectF(120, 0, 20, 300));
    EXPECT_EQ(scene->rodRect(1, 0, {400, 300}), QRectF(260, 150, 20, 150));
}

TEST(BarChartControl, ARodWithoutTooltipShowsItsValueOnHover) {
    ChartTree chart(QStringLiteral("barchart"),
                    R"("animate":"false","onChartEvent":"true","maxy":"10")");
    const QString group = chart.add("root", "group", R"("x":"0")");
    chart.add(group, "rod", R"("toY":"7.5","width":"20")");
    const QString stacked = chart.add("root", "group", R"("x":"1")");
    const QString rod = chart.add(stacked, "rod", R"("toY":"4","width":"20")");
    chart.add(rod, "stack", R"("fromY":"0","toY":"2","color":"#0000ff")");
    chart.add(rod, "stack", R"("fromY":"2","toY":"4","color":"#ff0000")");
    MountedTree tree(chart.page(), "root", {400, 300});
    ASSERT_TRUE(waitForPaints(tree));
    const BarChartScene* scene = barScene(tree);
    ASSERT_NE(scene, nullptr);
    // With no tooltip given, the tooltip text is the rod's toY written as a number.
    EXPECT_EQ(scene->tooltipItem({0, 0}).text, QStringLiteral("7.5"));

    ChartItem* item = chartItemIn(tree.item("root"));
    // (130, 200) lies within rod 0, whose top at 7.5 of 10 is y 75.
    QTest::mouseMove(&tree.window, QPoint(130, 200));
    // Grabbing the window forces paints until the overlay has been drawn at least once.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        tree.window.grabWindow();
        return item->overlayPaintCount() > 0;
    }));
    // Rod 0 has no stack items, and its spot carries -1 as the third index.
    EXPECT_EQ(item->shownTouch().spots, (std::vector<ChartSpot>{{0, 0, -1}}));
    // The tooltip stands above the rod's top (7.5 of 10: y = 75), in the scheme's secondary.
    const QRectF box = scene->tooltipRect({0, 0}, {400, 300});
    EXPECT_NEAR(box.center().x(), 130, 1);
    // The box's bottom sits 16 px above the rod's top.
    EXPECT_NEAR(box.bottom(), 75 - 16, 1);
    QTest::mouseMove(&tree.window, QPoint(270, 260));  // the lower stack item of rod 1
    QTest::mouseMove(&tree.window, QPoint(270, 200));  // the upper one
    // Away from every rod the event carries null for each index.
    QTest::mouseMove(&tree.window, QPoint(200, 200));  // between the groups
    const QStringList events = chartEvents(tree);
    // Only the last three events are compared, as the earlier move over rod 0 also sent events.
    ASSERT_GE(events.size(), 3);
    EXPECT_EQ(
        events.mid(events.size() - 3),
        (QStringList{
            R"({"type":"PointerHoverEvent","group_index":1,"rod_index":0,"stack_item_index":0})",
            R"({"type":"PointerHoverEvent","group_index":1,"rod_index":0,"stack_item_index":1})",
            R"({"type":"PointerHoverEvent","group_index":null,"rod_index":null,"stack_item_index":null})"}));
}

TEST(BarChartControl, AStackItemWithoutFromYFailsTheChartsBuild) {
    ChartTree chart(QStringLiteral("barchart"));
    const QString group = chart.add("root", "group");
    const QString rod = chart.add(group, "rod", R"("toY":"4")");
    // The stack item gives toY but no fromY.
    chart.add(rod, "stack", R"("toY":"2","color":"#0000ff")");
    MountedTree tree(chart.page(), "root", {400, 300});
    // The failed build leaves an ErrorItem under "root" and no chart item.
    EXPECT_NE(findItem<ErrorItem>(tree.item("root")), nullptr);
    EXPECT_EQ(chartItemIn(tree.item("root")), nullptr);
}
