/*
 * Turns a "divider"-style control into DividerSettings for a DividerItem. Each numeric setting is
 * looked up first as a control attribute, then as a key in the divider component theme, then from
 * a fixed default. The colour falls back to the theme's outline-variant role.
 */
#include "controls/display/divider_line_control.h"

#include "controls/display/divider_item.h"
#include "style/colors.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

// Material 3 divider defaults, where the theme sets none.
constexpr double kDefaultSpace = 16;
// The thickness used when neither the control nor the theme gives one.
constexpr double kDefaultThickness = 1;

}  // namespace

void DividerLineControl::update(const ControlBuild& build, DividerItem& item) {
    const Control& control = build.control();
    const ThemedComponent<ComponentThemeKind::divider> theme(build.theme.theme());
    // This lookup order keeps an explicit attribute winning over the theme, and the theme winning
    // over the given fallback.
    const auto number = [&](const QString& name, ThemeKey<ComponentThemeKind::divider> key,
                            double fallback) {
        return control.attrDouble(name).value_or(theme.valueOr(key, fallback));
    };
    DividerSettings settings;
    settings.axis = axis_;
    // The extent is read from "height" for a horizontal line and from "width" for a vertical one.
    // Both map to the theme's "space" key.
    settings.extent =
        number(axis_ == Axis::Horizontal ? QStringLiteral("height") : QStringLiteral("width"),
               "space", kDefaultSpace);
    settings.thickness = number(QStringLiteral("thickness"), "thickness", kDefaultThickness);
    settings.leadingIndent = number(QStringLiteral("leadingIndent"), "leading_indent", 0);
    settings.trailingIndent = number(QStringLiteral("trailingIndent"), "trailing_indent", 0);
    // If the "color" attribute is absent, the theme's divider colour is used, or failing that the
    // outline-variant role colour.
    settings.color =
        *parseColor(control, QStringLiteral("color"), &build.theme,
                    theme.valueOr("color", build.theme.roleColor(ColorRole::outlineVariant)));
    // The build's text direction decides which side the leading indent sits on for horizontal
    // lines.
    settings.textDirection = build.direction();
    item.setSettings(settings);
}
