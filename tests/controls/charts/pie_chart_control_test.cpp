/*
 * Pie chart tests: section order and start angle read from pixel colors, tap events with the
 * section index and position, and the place of a badge control. Each chart fills a 400 x 300
 * window, so its centre is (200, 150).
 */
#include <gtest/gtest.h>

#include <QTest>

#include "chart_test_support.h"

namespace {

// Section i is drawn in kColors[i].
const QColor kColors[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                          QColor(255, 255, 0)};

// Four equal sections, 100 wide around no centre space, clockwise from the right: section 2
// spans the upper left quarter.
ChartTree fourSections(const QString& attrs) {
    // The sections get ids c1 to c4, in the order of kColors.
    ChartTree chart(QStringLiteral("piechart"), attrs);
    for (const QColor& color : kColors) {
        chart.add("root", "section",
                  QStringLiteral(R"("value":"1","radius":"100","color":"%1")").arg(color.name()));
    }
    return chart;
}

}  // namespace

TEST(PieChartControl, DrawsSectionsClockwiseFromTheStartAngle) {
    struct Case {
        const char* name;
        QString attrs;
        int upperLeft;  // the section seen up and left of the centre
    };
    // Going clockwise from the right, sections 0 to 3 take the lower right, lower left, upper left
    // and upper right quarters. An offset of 90 starts at the bottom, so section 1 takes the upper
    // left instead.
    const Case cases[] = {
        {"from the right", R"("animate":"false")", 2},
        {"turned a quarter", R"("animate":"false","startDegreeOffset":"90")", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(fourSections(c.attrs).page(), "root", {400, 300});
        ASSERT_TRUE(waitForPaints(tree));
        const QImage image = saveScreenshot(tree.window, QStringLiteral("piechart-%1").arg(c.name));
        // (150, 100) is 50 left of the centre and 50 above it, well inside radius 100.
        EXPECT_TRUE(near(image.pixelColor(150, 100), kColors[c.upperLeft]))
            << image.pixelColor(150, 100).name().toStdString();
        // (275, 140) lies 75 right of the centre and 10 above it: inside the ring, so some
        // section's color shows there.
        EXPECT_FALSE(near(image.pixelColor(200 + 75, 140), QColor(255, 255, 255), 8));
        // Outside the ring: nothing.
        EXPECT_TRUE(near(image.pixelColor(200 + 120, 150), QColor(255, 255, 255), 8));
    }
}

TEST(PieChartControl, ATapOnASectionSendsTapDownThenTapUpWithItsIndex) {
    MountedTree tree(fourSections(R"("animate":"false","onChartEvent":"true")").page(), "root",
                     {400, 300});
    ASSERT_TRUE(waitForPaints(tree));
    // The click lands in section 2, the upper left quarter.
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, QPoint(150, 100));
    QStringList taps;
    for (const QString& event : chartEvents(tree)) {
        // Keeps only the tap events. lx and ly equal the window position because the chart fills
        // the window from its origin.
        if (event.contains(QLatin1String("\"tap"))) {
            taps.append(event);
        }
    }
    EXPECT_EQ(taps, (QStringList{R"({"type":"tapDown","section_index":2,"lx":150.0,"ly":100.0})",
                                 R"({"type":"tapUp","section_index":2,"lx":150.0,"ly":100.0})"}));
}

TEST(PieChartControl, PlacesABadgeAlongItsSectionsRadius) {
    // A centre space of 20 puts the sections between radius 20 and radius 120.
    ChartTree chart(QStringLiteral("piechart"), R"("animate":"false","centerSpaceRadius":"20")");
    chart.add("root", "section", R"("value":"1","radius":"100","color":"#ff0000")");
    // badgePosition 1 puts the badge at the section's outer edge. The text "B" is added under the
    // section with the role "badge".
    const QString section = chart.add(
        "root", "section", R"("value":"1","radius":"100","color":"#0000ff","badgePosition":"1")");
    const QString badge = chart.add(section, "text", R"("value":"B")", "badge");
    MountedTree tree(chart.page(), "root", {400, 300});
    ASSERT_TRUE(waitForPaints(tree));
    // Section 1 is the upper half, its middle straight up; the badge sits on the outer edge:
    // 20 + 100 above the centre.
    const QPointF center = tree.rect(badge).center();
    EXPECT_NEAR(center.x(), 200, 1);
    EXPECT_NEAR(center.y(), 150 - 120, 1);
}
