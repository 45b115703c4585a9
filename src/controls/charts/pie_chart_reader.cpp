/*
 * Turns a chart's control tree into PieChartData. readPieChart keeps each child of type "section"
 * in child order and reads it with readSection, then reads the chart-level centre space, gap and
 * start angle. An attribute that is missing, that finiteAttr gives no value for, or that is
 * negative where a size is meant keeps the struct default. As a result the scene never sees a
 * negative ring width, centre radius or gap.
 */
#include "controls/charts/pie_chart_reader.h"

#include "controls/charts/chart_readers.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/text_style.h"

namespace {

const QColor kDefaultSectionColor(0x00, 0xBC, 0xD4);  // cyan

PieChartSection readSection(const ControlTreeViewModel& tree, const ColorSchemeLookup* theme) {
    const Control& control = tree.control;
    PieChartSection section;
    section.value = control.attrDouble(QStringLiteral("value"), 0.0).value_or(0.0);
    section.color = *parseColor(control, QStringLiteral("color"), theme, kDefaultSectionColor);
    // A negative radius is ignored, and the default of 40 stays.
    if (const auto radius = finiteAttr(control, QStringLiteral("radius")); radius && *radius >= 0) {
        section.radius = *radius;
    }
    section.title = control.attrString(QStringLiteral("title")).value_or(QString());
    section.titleStyle = parseTextStyle(theme, control, QStringLiteral("titleStyle"));
    section.titlePosition =
        finiteAttr(control, QStringLiteral("titlePosition")).value_or(section.titlePosition);
    section.badgePosition =
        finiteAttr(control, QStringLiteral("badgePosition")).value_or(section.badgePosition);
    section.border = parseBorderSide(theme, control, QStringLiteral("borderSide"));
    // Only the first child named "badge" becomes the badge; later ones are skipped.
    for (const ControlTreeViewModel& child : tree.children) {
        if (isNamed(child.control, "badge")) {
            section.badge = child.control;
            break;
        }
    }
    return section;
}

}  // namespace

PieChartData readPieChart(const ControlTreeViewModel& chart, const ColorSchemeLookup* theme) {
    const Control& control = chart.control;
    PieChartData data;
    for (const ControlTreeViewModel& child : chart.children) {
        if (isOfType(child.control, "section")) {
            data.sections.push_back(readSection(child, theme));
        }
    }
    // No default is passed, so the colour can stay empty, and the scene then paints no centre
    // disk.
    data.centerSpaceColor = parseColor(control, QStringLiteral("centerSpaceColor"), theme);
    if (const auto radius = finiteAttr(control, QStringLiteral("centerSpaceRadius"));
        radius && *radius >= 0) {
        data.centerSpaceRadius = *radius;
    }
    if (const auto space = finiteAttr(control, QStringLiteral("sectionsSpace"));
        space && *space >= 0) {
        data.sectionsSpace = *space;
    }
    // Unlike the sizes, a negative offset is kept, since it only turns the start angle.
    data.startDegreeOffset = finiteAttr(control, QStringLiteral("startDegreeOffset")).value_or(0.0);
    return data;
}
