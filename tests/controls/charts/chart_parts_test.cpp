/*
 * Unit tests for chart parts used without a mounted chart: the JSON readers for point shapes and
 * line styles, the default tooltip text, range and tick geometry, the thinning of long line
 * series, and event serialization per chart kind together with the sender that drops repeated
 * events. pointShape decodes JSON text and reads it with defaultSelected as the shape that "true"
 * stands for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/json_value.h"
#include "controls/charts/chart_events.h"
#include "controls/charts/chart_geometry.h"
#include "controls/charts/chart_readers.h"
#include "controls/charts/line_chart_reader.h"
#include "controls/charts/line_path.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::optional<ChartPointShape> pointShape(const char* json) {
    const auto document = decodeJsonText(QString::fromUtf8(json));
    return chartPointShapeFromJson(nullptr, document->root, ChartPointShape::defaultSelected());
}

}  // namespace

TEST(ChartReaders, PointJsonGivesHiddenDefaultOrDrawnPoints) {
    using Kind = ChartPointShape::Kind;
    // The color an unknown name falls back to for a circle's color and stroke_color, per the case
    // below.
    const QColor green(0x4C, 0xAF, 0x50);
    struct Case {
        const char* json;
        std::optional<ChartPointShape> expected;
    };
    // false and an unknown type hide the point, null gives no shape at all, and left-out fields
    // keep per-kind defaults: a circle has size 4 and stroke 1, a cross size 8 and stroke 2 with
    // its color going to the stroke.
    const Case cases[] = {
        {"false", ChartPointShape::hiddenPoint()},
        {"true", ChartPointShape::defaultSelected()},
        {R"({"type":"circle"})", ChartPointShape{Kind::circle, {}, 4.0, {}, 1.0}},
        {R"({"type":"Square","size":6,"color":"#ff0000","stroke_width":2})",
         ChartPointShape{Kind::square, QColor(255, 0, 0), 6.0, {}, 2.0}},
        {R"({"type":"circle","color":"nosuchcolor","stroke_color":"nosuchcolor"})",
         ChartPointShape{Kind::circle, green, 4.0, green, 1.0}},
        {R"({"type":"cross","color":"#0000ff"})",
         ChartPointShape{Kind::cross, {}, 8.0, QColor(0, 0, 255), 2.0}},
        {R"({"type":"star"})", ChartPointShape::hiddenPoint()},
        {"null", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(pointShape(c.json), c.expected);
    }
}

TEST(ChartReaders, LineJsonNeedsOneOfItsKeysAndFallsBackToBlack) {
    auto line = [](const char* json) {
        const auto document = decodeJsonText(QString::fromUtf8(json));
        return chartLineStyleFromJson(nullptr, document->root);
    };
    // interval alone is not enough and a non-object gives nothing; an unknown color falls back to
    // black and the width defaults to 2.
    EXPECT_EQ(line(R"({"interval":5})"), std::nullopt);
    EXPECT_EQ(line("true"), std::nullopt);
    EXPECT_EQ(line(R"({"color":"nosuchcolor"})"), (ChartLineStyle{Qt::black, 2.0, {}}));
    EXPECT_EQ(line(R"({"width":1,"dash_pattern":[4,2]})"),
              (ChartLineStyle{Qt::black, 1.0, {4, 2}}));
}

TEST(ChartReaders, DefaultTooltipsWriteTheValueAsTheServerDoes) {
    EXPECT_EQ(defaultTooltipText(7.5), QStringLiteral("7.5"));
    // Whole numbers keep one decimal, "3.0".
    EXPECT_EQ(defaultTooltipText(3), QStringLiteral("3.0"));
}

TEST(ChartGeometry, RangesSkipValuesThatAreNotFiniteAndNeverCollapse) {
    std::optional<ChartRange> range;
    // NaN and both infinities are skipped, so only 3 and 7 shape the range.
    for (const double value : {3.0, kNaN, kInf, -kInf, 7.0}) {
        includeInRange(range, value);
    }
    EXPECT_EQ(range, (ChartRange{3, 7}));
    // A given bound replaces the found one: a max of 10 turns 3..7 into 3..10.
    EXPECT_EQ(resolveRange(range, std::nullopt, 10.0), (ChartRange{3, 10}));
    // No data and no bounds gives 0..1; the empty range 5..5 widens to 5..6; a max of -2 below the
    // found minimum gives -3..-2.
    EXPECT_EQ(resolveRange(std::nullopt, std::nullopt, std::nullopt), (ChartRange{0, 1}));
    EXPECT_EQ(resolveRange(ChartRange{5, 5}, std::nullopt, std::nullopt), (ChartRange{5, 6}));
    EXPECT_EQ(resolveRange(ChartRange{0, 9}, std::nullopt, -2.0), (ChartRange{-3, -2}));
}

TEST(ChartGeometry, TicksFallOnMultiplesOfTheIntervalAndAtBothEnds) {
    EXPECT_EQ(axisTicks({0, 10}, 5), (std::vector<double>{0, 5, 10}));
    // Ends that are not multiples of the interval are added unless the third argument is false; a
    // range of 1e9 at steps of 1e-3 would need 1e12 ticks and gives none.
    EXPECT_EQ(axisTicks({-1, 10.5}, 5), (std::vector<double>{-1, 0, 5, 10, 10.5}));
    EXPECT_EQ(axisTicks({-1, 10.5}, 5, false), (std::vector<double>{0, 5, 10}));
    EXPECT_TRUE(axisTicks({0, 1e9}, 1e-3).empty());
    EXPECT_DOUBLE_EQ(niceInterval(10, 400), 1);
    EXPECT_DOUBLE_EQ(niceInterval(1000, 100), 500);
    // Thousands get a K suffix, steps of 0.25 show two decimals, and whole steps none.
    EXPECT_EQ(axisNumberText(2500, 500), QStringLiteral("2.5K"));
    EXPECT_EQ(axisNumberText(0.5, 0.25), QStringLiteral("0.50"));
    EXPECT_EQ(axisNumberText(3, 1), QStringLiteral("3"));
}

TEST(LinePath, AlongStraightLineKeepsEachColumnsExtremes) {
    LineChartSeries series;
    const int count = 100000;
    for (int i = 0; i < count; ++i) {
        LineChartPoint point;
        point.x = double(i);
        // Values alternate 50 and 51 except a spike of 100 at index 54321.
        point.y = i == 54321 ? 100.0 : 50.0 + (i % 2);
        series.points.push_back(point);
    }
    // y 0..100 maps onto 100 px with y downward, so 50 lands at y 50 and the spike at y 0, while x
    // 0..99999 spreads over 200 px.
    const AxisChartGeometry geometry{{200, 100}, QRectF(0, 0, 200, 100), {0, count - 1}, {0, 100}};
    const std::vector<LineRun> runs = lineRuns(series, geometry);
    ASSERT_EQ(runs.size(), 1u);
    // At most four points per column, and the spike to the top is kept.
    EXPECT_LE(runs.front().path.elementCount(), 4 * 201);
    EXPECT_NEAR(runs.front().path.boundingRect().top(), 0, 1e-9);
    EXPECT_EQ(runs.front().first, QPointF(0, 50));
}

TEST(ChartEvents, DataSerializesPerKindAndPieEventsIgnoreThePosition) {
    // One spot {1, 4, 2}: a line chart writes the first two as bar_index and spot_index, a bar
    // chart all three as group, rod and stack item indices.
    const ChartTouch touch{{{1, 4, 2}}};
    EXPECT_EQ((ChartEventData{"TapDownEvent", touch, {}}).toJson(ChartKind::line),
              R"({"type":"TapDownEvent","spots":[{"bar_index":1,"spot_index":4}]})");
    EXPECT_EQ((ChartEventData{"TapDownEvent", touch, {}}).toJson(ChartKind::bar),
              R"({"type":"TapDownEvent","group_index":1,"rod_index":4,"stack_item_index":2})");
    // A pie event writes section_index, lx and ly, all null here with no spot and no position.
    EXPECT_EQ((ChartEventData{"panEnd", {}, {}}).toJson(ChartKind::pie),
              R"({"type":"panEnd","section_index":null,"lx":null,"ly":null})");
    // Bar names start with a capital letter, while pie names keep the lower camel case form.
    EXPECT_EQ(chartTouchTypeName(ChartKind::bar, ChartTouchKind::longPressMoveUpdate),
              QStringLiteral("LongPressMoveUpdate"));
    EXPECT_EQ(chartTouchTypeName(ChartKind::pie, ChartTouchKind::pointerExit),
              QStringLiteral("pointerExit"));

    ChartEventSender sender;
    QStringList sent;
    auto send = [&](const char* type, int section, QPointF at) {
        return sender.send(ChartKind::pie, "pie", {type, ChartTouch{{ChartSpot{section}}}, at},
                           [&](const QString& json) { sent.append(json); });
    };
    // The second hover only moves within section 1 and is not sent, as pie events ignore the
    // position; a change of section or of type is sent, so three of the four get through.
    EXPECT_TRUE(send("pointerHover", 1, {10, 10}));
    EXPECT_FALSE(send("pointerHover", 1, {12, 14}));
    EXPECT_TRUE(send("pointerHover", 2, {12, 14}));
    EXPECT_TRUE(send("tapDown", 2, {12, 14}));
    EXPECT_EQ(sent.size(), 3);
}
