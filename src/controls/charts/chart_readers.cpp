/*
 * Turns the control tree of a line or bar chart into the plain values of the chart model: axes
 * from its "axis" children, grid lines and line styles from JSON attributes, and ranges, baselines
 * and tooltip looks from plain attributes. readAxisChartFrame() is the entry point and calls the
 * other readers. Numbers go through finiteAttr(), so a missing, unreadable or non-finite value
 * either falls back to the struct's default or stays empty.
 */
#include "controls/charts/chart_readers.h"

#include <cmath>

#include "base/attribute_json.h"
#include "base/number_text.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/numbers.h"
#include "style/paint.h"

namespace {

// Indexed like ChartSide: the axis child named kSideNames[i] fills ChartAxes::sides[i].
constexpr const char* kSideNames[4] = {"l", "t", "r", "b"};

const QColor kLineTooltipBackground(0x60, 0x7D, 0x8B);

ChartAxis readAxis(const ControlTreeViewModel& axis) {
    const Control& control = axis.control;
    ChartAxis read;
    read.titleSize = finiteAttr(control, QStringLiteral("titleSize")).value_or(read.titleSize);
    // Defaults to true here, although a fresh ChartAxis has false. A side with no axis child
    // therefore keeps false.
    read.showLabels = control.attrBool(QStringLiteral("showLabels"), true).value_or(true);
    read.labelsSize = finiteAttr(control, QStringLiteral("labelsSize")).value_or(read.labelsSize);
    // A zero or negative interval is dropped, so labelsInterval stays empty as if unset.
    if (const auto interval = finiteAttr(control, QStringLiteral("labelsInterval"));
        interval && *interval > 0) {
        read.labelsInterval = interval;
    }
    for (const ControlTreeViewModel& child : axis.children) {
        // Only the first child named "t" becomes the title; later ones are ignored.
        if (isNamed(child.control, "t")) {
            if (!read.title) {
                read.title = child.control;
            }
        } else if (isNamed(child.control, "l") && !child.children.empty()) {
            const auto value = finiteAttr(child.control, QStringLiteral("value"));
            if (value) {
                read.labels.push_back({*value, child.children.front().control});
            }
        }
    }
    return read;
}

ChartTooltipStyle readTooltipStyle(const Control& control, const ColorSchemeLookup* theme,
                                   AxisChartKind kind) {
    ChartTooltipStyle style;
    // Line charts fall back to a fixed color and bar charts to the theme's secondary color. For
    // bar charts theme is dereferenced here, so it must be non-null.
    const QColor fallback = kind == AxisChartKind::line ? kLineTooltipBackground
                                                        : theme->roleColor(ColorRole::secondary);
    style.background = *parseColor(control, QStringLiteral("tooltipBgColor"), theme, fallback);
    auto number = [&](const char* name, double fallbackValue) {
        return finiteAttr(control, QLatin1String(name)).value_or(fallbackValue);
    };
    style.radius = number("tooltipRoundedRadius", style.radius);
    style.margin = number("tooltipMargin", style.margin);
    // Only the left and top insets are kept; the box applies each of them to both of its sides.
    if (const auto padding = parseEdgeInsets(control, QStringLiteral("tooltipPadding"))) {
        style.paddingX = padding->left;
        style.paddingY = padding->top;
    }
    // Line and bar charts read the maximum width from different attribute names.
    style.maxWidth = number(
        kind == AxisChartKind::line ? "tooltipMaxContentWidth" : "tooltipMaxWidth", style.maxWidth);
    style.rotation = number("tooltipRotateAngle", 0.0);
    style.horizontalOffset = number("tooltipHorizontalOffset", 0.0);
    style.border = parseBorderSide(theme, control, QStringLiteral("tooltipBorderSide"));
    style.fitInsideHorizontally =
        *control.attrBool(QStringLiteral("tooltipFitInsideHorizontally"), false);
    style.fitInsideVertically =
        *control.attrBool(QStringLiteral("tooltipFitInsideVertically"), false);
    style.showOnTopOfChartBox =
        *control.attrBool(QStringLiteral("tooltipShowOnTopOfChartBoxArea"), false);
    // Matched without regard to case; anything other than top or bottom, including an absent
    // attribute, leaves Direction::automatic.
    const QString direction =
        control.attrString(QStringLiteral("tooltipDirection")).value_or(QString()).toLower();
    if (direction == QLatin1String("top")) {
        style.direction = ChartTooltipStyle::Direction::top;
    } else if (direction == QLatin1String("bottom")) {
        style.direction = ChartTooltipStyle::Direction::bottom;
    }
    return style;
}

}  // namespace

bool ChartAxes::titlesOn() const {
    // A single axis that shows labels turns titles on for all four sides.
    for (const ChartAxis& axis : sides) {
        if (axis.showLabels) {
            return true;
        }
    }
    return false;
}

bool isNamed(const Control& control, const char* name) {
    // A control with no name never matches.
    return control.name().has_value() && *control.name() == QLatin1String(name);
}

bool isOfType(const Control& control, const char* type) {
    return control.type() == QLatin1String(type);
}

// An attribute holding NaN or infinity reads as none, the same as an absent one.
std::optional<double> finiteAttr(const Control& control, const QString& name) {
    const std::optional<double> value = control.attrDouble(name);
    if (value && std::isfinite(*value)) {
        return value;
    }
    return std::nullopt;
}

QString defaultTooltipText(double value) {
    return realToText(value);
}

std::optional<ChartLineStyle> chartLineStyleFromJson(const ColorSchemeLookup* theme,
                                                     std::optional<JsonValue> json) {
    // Non-object JSON, and objects without any of the three keys, give none, so callers fall back
    // to the chart's default line.
    if (!json || !isJsonObject(*json)) {
        return std::nullopt;
    }
    const auto color = jsonField(*json, "color");
    const auto width = jsonField(*json, "width");
    const auto dashes = jsonField(*json, "dash_pattern");
    if (!color && !width && !dashes) {
        return std::nullopt;
    }
    ChartLineStyle line;
    // A missing or unreadable color gives black.
    line.color = colorFromJson(theme, color, QColor(Qt::black)).value_or(QColor(Qt::black));
    line.width = parseDouble(width, line.width).value_or(line.width);
    // A negative or non-finite width falls back to the default; for example, a width of -1 is
    // drawn as 2.
    if (!std::isfinite(line.width) || line.width < 0) {
        line.width = ChartLineStyle{}.width;
    }
    line.dashPattern = dashPatternFromJson(dashes);
    return line;
}

std::optional<ChartLineStyle> parseChartLineStyle(const ColorSchemeLookup* theme,
                                                  const Control& control, const QString& name) {
    return readAttributeJson<ChartLineStyle>(control.attrString(name), [&](JsonValue json) {
        return chartLineStyleFromJson(theme, json);
    });
}

std::optional<ChartGridLines> parseChartGridLines(const ColorSchemeLookup* theme,
                                                  const Control& control, const QString& name) {
    return readAttributeJson<ChartGridLines>(control.attrString(name), [&](JsonValue json) {
        ChartGridLines grid;
        // A grid value with none of the line keys still gives a grid, drawn with the default line.
        // The interval is kept only when it is finite and positive.
        grid.line = chartLineStyleFromJson(theme, json).value_or(ChartLineStyle{});
        if (const auto interval = parseDouble(jsonField(json, "interval"));
            interval && std::isfinite(*interval) && *interval > 0) {
            grid.interval = interval;
        }
        return std::optional<ChartGridLines>(grid);
    });
}

ChartAxes readChartAxes(const ControlTreeViewModel& chart) {
    ChartAxes axes;
    // seen makes the first axis child for each side win; a later child with the same name is
    // ignored.
    bool seen[4] = {};
    for (const ControlTreeViewModel& child : chart.children) {
        if (!isOfType(child.control, "axis")) {
            continue;
        }
        for (int side = 0; side < 4; ++side) {
            if (!seen[side] && isNamed(child.control, kSideNames[side])) {
                seen[side] = true;
                axes.sides[side] = readAxis(child);
            }
        }
    }
    return axes;
}

AxisChartFrame readAxisChartFrame(const ControlTreeViewModel& chart, const ColorSchemeLookup* theme,
                                  AxisChartKind kind) {
    const Control& control = chart.control;
    AxisChartFrame frame;
    frame.axes = readChartAxes(chart);
    frame.border = parseBorder(theme, control, QStringLiteral("border"));
    frame.background = parseColor(control, QStringLiteral("bgcolor"), theme);
    frame.horizontalGrid =
        parseChartGridLines(theme, control, QStringLiteral("horizontalGridLines"));
    frame.verticalGrid = parseChartGridLines(theme, control, QStringLiteral("verticalGridLines"));
    // Only line charts read an x range and an x baseline; for bar charts these stay empty.
    if (kind == AxisChartKind::line) {
        frame.minX = finiteAttr(control, QStringLiteral("minx"));
        frame.maxX = finiteAttr(control, QStringLiteral("maxx"));
        frame.baselineX = finiteAttr(control, QStringLiteral("baselinex"));
    }
    frame.minY = finiteAttr(control, QStringLiteral("miny"));
    frame.maxY = finiteAttr(control, QStringLiteral("maxy"));
    frame.baselineY = finiteAttr(control, QStringLiteral("baseliney"));
    // A chart is interactive unless the attribute says otherwise.
    frame.interactive = *control.attrBool(QStringLiteral("interactive"), true);
    frame.tooltip = readTooltipStyle(control, theme, kind);
    return frame;
}
