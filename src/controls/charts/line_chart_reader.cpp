/*
 * Builds LineChartData from a line chart's control tree. readLineChart walks the chart's "data"
 * children, readLineChartSeries reads each series' attributes and its child records, and
 * readLineChartPoint reads one point. Point shapes and selected lines are parsed from JSON
 * attribute values by chartPointShapeFromJson and chartSelectedLineFromJson. When a previous read
 * is passed in, a series is matched to it by position and id. Its points are then reused wherever
 * the record at the same index compares equal, so only changed records are read again.
 */
#include "controls/charts/line_chart_reader.h"

#include <cmath>

#include "base/attribute_json.h"
#include "controls/charts/chart_readers.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/numbers.h"
#include "style/paint.h"
#include "style/text_style.h"

namespace {

// What a point color that cannot be read becomes.
const QColor kUnreadablePointColor(0x4C, 0xAF, 0x50);

// Empty only when the key is absent, which lets the drawing color apply later. A key that is
// present but unreadable gives kUnreadablePointColor instead.
std::optional<QColor> pointColor(const ColorSchemeLookup* theme, JsonValue object,
                                 std::string_view key) {
    const auto field = jsonField(object, key);
    if (!field) {
        return std::nullopt;
    }
    return colorFromJson(theme, field).value_or(kUnreadablePointColor);
}

// The named attribute's string goes through readAttributeJson with the point-shape parser. A plain
// true there yields defaultShape.
std::optional<ChartPointShape> parsePointShape(const ColorSchemeLookup* theme,
                                               const Control& control, const char* name,
                                               const ChartPointShape& defaultShape) {
    return readAttributeJson<ChartPointShape>(
        control.attrString(QLatin1String(name)),
        [&](JsonValue json) { return chartPointShapeFromJson(theme, json, defaultShape); });
}

// The selected line of both points and series is read from the "selectedBelowLine" attribute.
std::optional<ChartSelectedLine> parseSelectedLine(const ColorSchemeLookup* theme,
                                                   const Control& control) {
    return readAttributeJson<ChartSelectedLine>(
        control.attrString(QStringLiteral("selectedBelowLine")),
        [&](JsonValue json) { return chartSelectedLineFromJson(theme, json); });
}

// "aboveLine..." or "belowLine...": present when a color, a gradient or a line is given.
std::optional<LineChartArea> readArea(const Control& control, const ColorSchemeLookup* theme,
                                      const QString& prefix) {
    LineChartArea area;
    area.color = parseColor(control, prefix + QStringLiteral("Bgcolor"), theme);
    area.gradient = parseGradient(theme, control, prefix + QStringLiteral("Gradient"));
    // The bare prefix attribute, such as "aboveLine", holds the point-line style. Its presence
    // alone is enough to make the area exist.
    const bool linesGiven = control.attrString(prefix).has_value();
    if (!area.color && !area.gradient && !linesGiven) {
        return std::nullopt;
    }
    if (linesGiven) {
        // A line style that is given but cannot be parsed falls back to a default ChartLineStyle,
        // so point lines are still drawn.
        area.pointLines = parseChartLineStyle(theme, control, prefix).value_or(ChartLineStyle{});
    }
    // A cutoff alone does not create an area; it is read only once the area exists.
    area.cutoffY = finiteAttr(control, prefix + QStringLiteral("CutoffY"));
    return area;
}

}  // namespace

// Points without a style share one empty static style. Callers can then read its optional fields
// without a null check.
const LineChartPointStyle& LineChartPoint::ownStyle() const {
    static const LineChartPointStyle none;
    return style ? *style : none;
}

bool LineChartPoint::finite() const {
    return std::isfinite(x) && std::isfinite(y);
}

// Identical style pointers (including both null) match at once. Otherwise the style contents are
// compared, with a missing style treated as the empty default.
bool LineChartPoint::operator==(const LineChartPoint& other) const {
    return x == other.x && y == other.y && tooltip == other.tooltip &&
           tooltipAlign == other.tooltipAlign && showTooltip == other.showTooltip &&
           selected == other.selected && showAboveLine == other.showAboveLine &&
           showBelowLine == other.showBelowLine &&
           (style == other.style || ownStyle() == other.ownStyle());
}

std::optional<ChartPointShape> chartPointShapeFromJson(const ColorSchemeLookup* theme,
                                                       std::optional<JsonValue> json,
                                                       const ChartPointShape& defaultShape) {
    // An absent value gives no shape, so the caller's fallback shape applies.
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    // A non-object value that reads as true gives defaultShape. Anything else, such as false or an
    // unreadable value, hides the point.
    if (!isJsonObject(*json)) {
        return parseBool(json, false).value_or(false) ? defaultShape
                                                      : ChartPointShape::hiddenPoint();
    }
    // The type is matched case-insensitively. A missing type becomes an empty string and falls
    // through to a hidden point.
    const QString type = jsonString(jsonField(*json, "type")).value_or(QString()).toLower();
    ChartPointShape shape;
    if (type == QLatin1String("circle")) {
        shape.kind = ChartPointShape::Kind::circle;
        // For a circle, size is a radius: radius 4 draws an 8-pixel-wide circle. For a square,
        // size is the side length, so size 4 draws a 4-pixel box.
        shape.size = numberField(*json, "radius", 4.0);
    } else if (type == QLatin1String("square")) {
        shape.kind = ChartPointShape::Kind::square;
        shape.size = numberField(*json, "size", 4.0);
    } else if (type == QLatin1String("cross")) {
        shape.kind = ChartPointShape::Kind::cross;
        shape.size = numberField(*json, "size", 8.0);
        shape.strokeWidth = numberField(*json, "width", 2.0);
        // A cross is all stroke: its "color" is the stroke's.
        shape.strokeColor = pointColor(theme, *json, "color");
        // Returning here means the fill color, "stroke_color" and "stroke_width" keys below do not
        // apply to a cross.
        return shape;
    } else {
        return ChartPointShape::hiddenPoint();
    }
    shape.color = pointColor(theme, *json, "color");
    shape.strokeColor = pointColor(theme, *json, "stroke_color");
    shape.strokeWidth = numberField(*json, "stroke_width", 1.0);
    // A size that is not finite becomes 0.
    if (!std::isfinite(shape.size)) {
        shape.size = 0;
    }
    return shape;
}

std::optional<ChartSelectedLine> chartSelectedLineFromJson(const ColorSchemeLookup* theme,
                                                           std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    // A non-object true keeps the default ChartSelectedLine. Anything else keeps it too, but with
    // width 0, so no line shows.
    if (!isJsonObject(*json)) {
        ChartSelectedLine line;
        if (!parseBool(json, false).value_or(false)) {
            line.width = 0;
        }
        return line;
    }
    ChartSelectedLine line;
    // The color is set only when the key exists. Left empty, it lets the indicator use the point
    // color.
    if (const auto color = jsonField(*json, "color")) {
        line.color = colorFromJson(theme, color);
    }
    line.width = numberField(*json, "width", 2.0);
    line.dashPattern = dashPatternFromJson(jsonField(*json, "dash_pattern"));
    return line;
}

// A missing x or y reads as 0, and the default tooltip text is derived from y. A style object is
// allocated only when at least one style part was given, so plain points carry a null style.
LineChartPoint readLineChartPoint(const Control& control, const ColorSchemeLookup* theme) {
    LineChartPoint point;
    point.x = control.attrDouble(QStringLiteral("x"), 0.0).value_or(0.0);
    point.y = control.attrDouble(QStringLiteral("y"), 0.0).value_or(0.0);
    point.tooltip =
        control.attrString(QStringLiteral("tooltip")).value_or(defaultTooltipText(point.y));
    point.tooltipAlign =
        *parseTextAlign(control.attrString(QStringLiteral("tooltipAlign")), TextAlign::center);
    point.showTooltip = *control.attrBool(QStringLiteral("showTooltip"), true);
    point.selected = *control.attrBool(QStringLiteral("selected"), false);
    point.showAboveLine = *control.attrBool(QStringLiteral("showAboveLine"), true);
    point.showBelowLine = *control.attrBool(QStringLiteral("showBelowLine"), true);
    LineChartPointStyle style;
    style.tooltipStyle = parseTextStyle(theme, control, QStringLiteral("tooltipStyle"));
    style.point = parsePointShape(theme, control, "point", ChartPointShape::defaultPoint());
    style.selectedPoint =
        parsePointShape(theme, control, "selectedPoint", ChartPointShape::defaultSelected());
    style.selectedLine = parseSelectedLine(theme, control);
    if (!style.empty()) {
        point.style = std::make_shared<const LineChartPointStyle>(std::move(style));
    }
    return point;
}

LineChartSeries readLineChartSeries(const ControlTreeViewModel& tree,
                                    const ColorSchemeLookup* theme,
                                    const LineChartSeries* previous) {
    const Control& control = tree.control;
    LineChartSeries series;
    series.id = control.id();
    // Without a "color" attribute, the series keeps LineChartSeries' own default color.
    series.color = *parseColor(control, QStringLiteral("color"), theme, series.color);
    series.gradient = parseGradient(theme, control, QStringLiteral("gradient"));
    // Widths that are negative or not finite are ignored and the default is kept.
    if (const auto width = finiteAttr(control, QStringLiteral("strokeWidth"));
        width && *width >= 0) {
        series.strokeWidth = *width;
    }
    series.curved = *control.attrBool(QStringLiteral("curved"), false);
    series.curveSmoothness =
        finiteAttr(control, QStringLiteral("curveSmoothness")).value_or(series.curveSmoothness);
    series.strokeCapRound = *control.attrBool(QStringLiteral("strokeCapRound"), false);
    series.preventCurveOverShooting =
        *control.attrBool(QStringLiteral("preventCurveOverShooting"), false);
    series.preventCurveOverShootingThreshold =
        finiteAttr(control, QStringLiteral("preventCurveOverShootingThreshold"))
            .value_or(series.preventCurveOverShootingThreshold);
    // A dash pattern that is absent or unparsable leaves the pattern empty, which draws a solid
    // line.
    series.dashPattern = readAttributeJson<std::vector<double>>(
                             control.attrString(QStringLiteral("dashPattern")),
                             [](JsonValue json) { return dashPatternFromJson(json); })
                             .value_or(std::vector<double>{});
    // Only the first shadow of the parsed list is used.
    if (const auto shadows = parseBoxShadow(theme, control, QStringLiteral("shadow"));
        shadows && !shadows->empty()) {
        series.shadow = shadows->front();
    }
    series.above = readArea(control, theme, QStringLiteral("aboveLine"));
    series.below = readArea(control, theme, QStringLiteral("belowLine"));
    series.point = parsePointShape(theme, control, "point", ChartPointShape::defaultPoint());
    series.selectedPoint =
        parsePointShape(theme, control, "selectedPoint", ChartPointShape::defaultSelected());
    series.selectedLine = parseSelectedLine(theme, control);
    const std::size_t count = tree.children.size();
    series.points.reserve(count);
    series.records.reserve(count);
    // Reuse is positional: a record is compared only with the record at the same index of the
    // previous read. Example: with 3 old records and a new one inserted at index 0, indices 0 to 2
    // are compared with shifted records and read again unless they happen to be equal. Index 3
    // lies past the 3 known records and is always read.
    const std::size_t known = previous ? previous->records.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Control& record = tree.children[i].control;
        series.points.push_back(i < known && previous->records[i] == record
                                    ? previous->points[i]
                                    : readLineChartPoint(record, theme));
        // The raw records are stored so the next read can compare against them.
        series.records.push_back(record);
    }
    return series;
}

LineChartData readLineChart(const ControlTreeViewModel& chart, const ColorSchemeLookup* theme,
                            const LineChartData* previous) {
    LineChartData data;
    data.frame = readAxisChartFrame(chart, theme, AxisChartKind::line);
    // Only children of type "data" become series; any other child is skipped.
    for (const ControlTreeViewModel& child : chart.children) {
        if (!isOfType(child.control, "data")) {
            continue;
        }
        const LineChartSeries* before = nullptr;
        if (previous) {
            // The index is the number of series read so far, so an old series is matched by its
            // position among the "data" children. It is reused only when its id also matches.
            const std::size_t index = data.series.size();
            const auto& all = previous->series;
            if (index < all.size() && all[index].id == child.control.id()) {
                before = &all[index];
            }
        }
        data.series.push_back(readLineChartSeries(child, theme, before));
    }
    // Both stay empty unless the attribute is finite. The indicator line then falls back to its
    // own defaults.
    data.pointLineStart = finiteAttr(chart.control, QStringLiteral("pointLineStart"));
    data.pointLineEnd = finiteAttr(chart.control, QStringLiteral("pointLineEnd"));
    return data;
}
