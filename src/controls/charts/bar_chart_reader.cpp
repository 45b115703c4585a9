/*
 * Turns a bar chart's control tree into BarChartData: the chart's "group" children become groups,
 * a group's children become rods, and a rod's children become its stack items. Missing or invalid
 * numbers fall back to defaults. The exception is a stack item without "fromY" or "color", which
 * throws ControlBuildError.
 */
#include "controls/charts/bar_chart_reader.h"

#include "base/control_build_error.h"
#include "controls/charts/chart_readers.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/text_style.h"

namespace {

BarChartStackItem readStackItem(const Control& control, const ColorSchemeLookup* theme) {
    const auto fromY = finiteAttr(control, QStringLiteral("fromY"));
    const auto color = parseColor(control, QStringLiteral("color"), theme);
    // Both are required; toY alone may default to 0.
    if (!fromY || !color) {
        throw ControlBuildError(
            QStringLiteral("A stack item of a bar chart needs \"fromY\" and \"color\"."));
    }
    BarChartStackItem item;
    item.fromY = *fromY;
    item.toY = finiteAttr(control, QStringLiteral("toY")).value_or(0.0);
    item.color = *color;
    item.border = parseBorderSide(theme, control, QStringLiteral("borderSide"));
    return item;
}

BarChartRod readRod(const ControlTreeViewModel& tree, const ColorSchemeLookup* theme) {
    const Control& control = tree.control;
    BarChartRod rod;
    // Left empty, the rod starts at zero (see base()).
    rod.fromY = finiteAttr(control, QStringLiteral("fromY"));
    // toY is not checked for finiteness here; when toY is not finite, the scene draws the rod from
    // its base to its base.
    rod.toY = control.attrDouble(QStringLiteral("toY"), 0.0).value_or(0.0);
    // A negative or missing width keeps the default of 8.
    if (const auto width = finiteAttr(control, QStringLiteral("width")); width && *width >= 0) {
        rod.width = *width;
    }
    rod.color = parseColor(control, QStringLiteral("color"), theme);
    rod.gradient = parseGradient(theme, control, QStringLiteral("gradient"));
    rod.borderRadius = parseBorderRadius(control, QStringLiteral("borderRadius"));
    rod.border = parseBorderSide(theme, control, QStringLiteral("borderSide"));
    rod.bgFromY = finiteAttr(control, QStringLiteral("bgFromY"));
    rod.bgToY = finiteAttr(control, QStringLiteral("bgToY"));
    rod.bgColor = parseColor(control, QStringLiteral("bgColor"), theme);
    rod.bgGradient = parseGradient(theme, control, QStringLiteral("bgGradient"));
    // Giving any background value turns the background rod on; when painted, its missing ends
    // default to the ends of the y range.
    rod.background = rod.bgFromY || rod.bgToY || rod.bgColor || rod.bgGradient;
    rod.selected = *control.attrBool(QStringLiteral("selected"), false);
    // Without "tooltip", the text is derived from toY.
    rod.tooltip =
        control.attrString(QStringLiteral("tooltip")).value_or(defaultTooltipText(rod.toY));
    rod.tooltipStyle = parseTextStyle(theme, control, QStringLiteral("tooltipStyle"));
    rod.tooltipAlign =
        *parseTextAlign(control.attrString(QStringLiteral("tooltipAlign")), TextAlign::center);
    rod.showTooltip = *control.attrBool(QStringLiteral("showTooltip"), true);
    // Every child of a rod is read as a stack item, whatever its type.
    for (const ControlTreeViewModel& item : tree.children) {
        rod.stack.push_back(readStackItem(item.control, theme));
    }
    return rod;
}

}  // namespace

BarChartGroup readBarChartGroup(const ControlTreeViewModel& tree, const ColorSchemeLookup* theme) {
    const Control& control = tree.control;
    BarChartGroup group;
    group.x = control.attrInt(QStringLiteral("x"), 0).value_or(0);
    // A negative or missing spacing keeps the default of 2.
    if (const auto space = finiteAttr(control, QStringLiteral("barsSpace")); space && *space >= 0) {
        group.barsSpace = *space;
    }
    group.groupVertically = *control.attrBool(QStringLiteral("groupVertically"), false);
    for (const ControlTreeViewModel& rod : tree.children) {
        group.rods.push_back(readRod(rod, theme));
    }
    return group;
}

BarChartData readBarChart(const ControlTreeViewModel& chart, const ColorSchemeLookup* theme) {
    BarChartData data;
    data.frame = readAxisChartFrame(chart, theme, AxisChartKind::bar);
    for (const ControlTreeViewModel& child : chart.children) {
        // Other children, such as axis labels, are skipped here.
        if (isOfType(child.control, "group")) {
            data.groups.push_back(readBarChartGroup(child, theme));
        }
    }
    if (const auto space = finiteAttr(chart.control, QStringLiteral("groupsSpace"));
        space && *space >= 0) {
        data.groupsSpace = space;
    }
    return data;
}
