/*
 * Adds the list view's spacing, divider and item sizing to the common list settings.
 */
#include "controls/lists/list_view_control.h"

#include "style/colors.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

VirtualListSettings ListViewControl::settings(const ControlBuild& build,
                                              VirtualListSettings common) {
    const Control& control = build.control();
    // Without on-demand building, spacing and divider thickness keep the values that `common` came
    // with.
    if (onDemand()) {
        // Negative values are clamped to zero.
        common.spacing =
            std::max(0.0, control.attrDouble(QStringLiteral("spacing"), 0).value_or(0));
        common.dividerThickness =
            std::max(0.0, control.attrDouble(QStringLiteral("dividerThickness"), 0).value_or(0));
    }
    // The color is looked up only when a divider will be drawn. It comes from the divider theme,
    // and falls back to the outline-variant role color.
    if (common.dividerThickness > 0) {
        const ThemedComponent<ComponentThemeKind::divider> dividerTheme(build.theme.theme());
        common.dividerColor =
            dividerTheme.valueOr("color", build.theme.roleColor(ColorRole::outlineVariant));
    }
    readItemSizing(control, common);
    return common;
}
