/*
 * Resolves how a data table looks from its own attributes, the data table and divider themes, and
 * the theme's role colors and text styles. resolveDataTableLook gathers the metrics, lines,
 * heading and data text styles, row paints, decoration, clipping, checkbox column and sort
 * settings into one DataTableLook. Most values go through the data table theme's ownOr or valueOr
 * with a theme key and a fallback. DataRowPaint then turns a row's widget states into its
 * background, hover and focus colors.
 */
#include "controls/tables/data_table_look.h"

#include <algorithm>

#include "base/control.h"
#include "style/color_opacity.h"
#include "style/colors.h"
#include "style/enumerations.h"
#include "style/geometry.h"
#include "style/state_layer.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

using DataTableTheme = ThemedComponent<ComponentThemeKind::dataTable>;
using DividerTheme = ThemedComponent<ComponentThemeKind::divider>;

// The Material state layer over a row while hovered, focused or pressed: on-surface at these.
constexpr double kHoverOpacity = StateLayerOpacity::hover;
constexpr double kFocusOpacity = StateLayerOpacity::focus;

// A missing or negative number gives nullopt, so a "-4" is dropped like an absent attribute.
std::optional<double> nonNegative(const Control& control, const char* name) {
    const std::optional<double> value = control.attrDouble(QString::fromLatin1(name));
    return value && *value >= 0 ? value : std::nullopt;
}

DataTableMetrics readMetrics(const Control& table, const DataTableTheme& theme) {
    DataTableMetrics metrics;
    metrics.headingRowHeight = theme.ownOr(nonNegative(table, "headingRowHeight"),
                                           "heading_row_height", metrics.headingRowHeight);
    metrics.dataRowMinHeight = theme.ownOr(nonNegative(table, "dataRowMinHeight"),
                                           "data_row_min_height", metrics.dataRowMinHeight);
    metrics.dataRowMaxHeight = theme.ownOr(nonNegative(table, "dataRowMaxHeight"),
                                           "data_row_max_height", metrics.dataRowMaxHeight);
    // A minimum above the maximum lifts the maximum: rows are never smaller than asked.
    metrics.dataRowMaxHeight = std::max(metrics.dataRowMaxHeight, metrics.dataRowMinHeight);
    metrics.horizontalMargin = theme.ownOr(nonNegative(table, "horizontalMargin"),
                                           "horizontal_margin", metrics.horizontalMargin);
    metrics.columnSpacing =
        theme.ownOr(nonNegative(table, "columnSpacing"), "column_spacing", metrics.columnSpacing);
    // The checkbox margin falls back to the horizontal margin resolved just above; the space after
    // the checkboxes is half of it, e.g. 24 before and 12 after.
    const double checkboxMargin =
        theme.ownOr(nonNegative(table, "checkboxHorizontalMargin"), "checkbox_horizontal_margin",
                    metrics.horizontalMargin);
    metrics.checkboxMarginStart = checkboxMargin;
    metrics.checkboxMarginEnd = checkboxMargin / 2;
    return metrics;
}

DataTableLines readLines(const Control& table, const ThemeScope& scope,
                         const DataTableTheme& theme) {
    const DividerTheme divider(scope.theme());
    DataTableLines lines;
    // The row divider takes the divider theme's color, else outlineVariant, and its width from
    // "dividerThickness", the theme, or 1.
    lines.rowDivider.color = divider.valueOr("color", scope.roleColor(ColorRole::outlineVariant));
    lines.rowDivider.width = theme.ownOr(nonNegative(table, "dividerThickness"),
                                         "divider_thickness", DataTableMetrics::kDividerThickness);
    // "horizontalLines" replaces the whole divider, color and width together.
    if (const auto horizontal = parseBorderSide(&scope, table, QStringLiteral("horizontalLines"))) {
        lines.rowDivider = *horizontal;
    }
    // Without a parsable "verticalLines" the columns have no dividers.
    lines.columnDivider = parseBorderSide(&scope, table, QStringLiteral("verticalLines"));
    lines.bottomBorders = table.attrBool(QStringLiteral("showBottomBorder"), false).value_or(false);
    return lines;
}

TextStyle readTextStyle(const Control& table, const ThemeScope& scope, const char* attribute,
                        std::optional<TextStyle> themed, TextThemeRole role, ColorRole color) {
    // The role's style, recolored with the role color, is the base; the table's own style or else
    // the themed one is merged over it, never both.
    TextStyle base = scope.textStyle(role).value_or(TextStyle{});
    base.color = scope.roleColor(color);
    const std::optional<TextStyle> own =
        parseTextStyle(&scope, table, QString::fromLatin1(attribute));
    return mergeTextStyle(base, own ? *own : themed.value_or(TextStyle{}));
}

// "bgColor", "border", "borderRadius" and "gradient" over the theme's box, else a plain one.
std::optional<BoxDecoration> readDecoration(const Control& table, const ThemeScope& scope,
                                            const DataTableTheme& theme) {
    const std::optional<QColor> color = parseColor(table, QStringLiteral("bgColor"), &scope);
    const std::optional<Border> border =
        parseBorder(&scope, table.attrString(QStringLiteral("border")));
    const std::optional<BorderRadius> radius =
        parseBorderRadius(table, QStringLiteral("borderRadius"));
    const std::optional<Gradient> gradient =
        parseGradient(&scope, table, QStringLiteral("gradient"));
    // With none of the four attributes the theme's box is used as it is, and may be none.
    if (!color && !border && !radius && !gradient) {
        return theme.get<BoxDecoration>("decoration");
    }
    // Otherwise each attribute given replaces only its part of the theme's box: a lone "bgColor"
    // keeps the theme's border and radius.
    BoxDecoration decoration = theme.valueOr("decoration", BoxDecoration{});
    decoration.color = color ? color : decoration.color;
    decoration.border = border ? border : decoration.border;
    decoration.borderRadius = radius ? radius : decoration.borderRadius;
    decoration.gradient = gradient ? gradient : decoration.gradient;
    return decoration;
}

DataRowPaint rowPaint(std::optional<WidgetStateProperty<QColor>> color, const ThemeScope& scope) {
    DataRowPaint paint;
    paint.color = std::move(color);
    // Every paint gets these fixed role colors; only the per-state color differs between the
    // heading and the data rows.
    paint.selected = scope.roleColor(ColorRole::surfaceContainerHighest);
    paint.stateLayer = scope.roleColor(ColorRole::onSurface);
    paint.focusRing = scope.roleColor(ColorRole::primary);
    return paint;
}

}  // namespace

QColor DataRowPaint::background(WidgetStates states) const {
    // The per-state color wins whenever it resolves for these states; otherwise a selected row
    // gets `selected` and any other row is transparent.
    if (color) {
        if (const std::optional<QColor> resolved = color->resolve(states)) {
            return *resolved;
        }
    }
    return states.contains(WidgetState::selected) ? selected : QColor(Qt::transparent);
}

QColor DataRowPaint::hover() const {
    // The same state-layer color, scaled to the hover opacity here and to the focus opacity below.
    return scaledOpacity(stateLayer, kHoverOpacity);
}

QColor DataRowPaint::focus() const {
    return scaledOpacity(stateLayer, kFocusOpacity);
}

DataTableLook resolveDataTableLook(const Control& table, const ThemeScope& scope) {
    const DataTableTheme theme(scope.theme());
    DataTableLook look;
    look.metrics = readMetrics(table, theme);
    look.lines = readLines(table, scope, theme);
    look.headingTextStyle =
        readTextStyle(table, scope, "headingTextStyle", theme.get<TextStyle>("heading_text_style"),
                      TextThemeRole::titleSmall, ColorRole::onSurfaceVariant);
    look.dataTextStyle =
        readTextStyle(table, scope, "dataTextStyle", theme.get<TextStyle>("data_text_style"),
                      TextThemeRole::bodyMedium, ColorRole::onSurface);
    look.headingPaint = rowPaint(
        theme.ownOr(parseWidgetStateColor(&scope, table, QStringLiteral("headingRowColor")),
                    "heading_row_color"),
        scope);
    look.rowPaint =
        rowPaint(theme.ownOr(parseWidgetStateColor(&scope, table, QStringLiteral("dataRowColor")),
                             "data_row_color"),
                 scope);
    look.sortArrowColor = scope.roleColor(ColorRole::onSurface);
    look.decoration = readDecoration(table, scope, theme);
    // Any clip behavior but none turns clipping on; a missing attribute falls back to none.
    look.clip =
        *parseClip(table.attrString(QStringLiteral("clipBehavior")), Clip::none_) != Clip::none_;
    look.showCheckboxColumn =
        table.attrBool(QStringLiteral("showCheckboxColumn"), false).value_or(false);
    // Without "sortColumnIndex" no column is marked as sorted.
    if (const auto index = table.attrInt(QStringLiteral("sortColumnIndex"))) {
        look.sortColumnIndex = int(*index);
    }
    look.sortAscending = table.attrBool(QStringLiteral("sortAscending"), false).value_or(false);
    return look;
}
