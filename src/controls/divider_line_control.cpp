/*
 * Builds a DividerItem's settings for one axis and wraps the item in the common wrappers. Each
 * number comes from the control's attribute, then the theme's divider entry, then a Material 3
 * default.
 */
#include "controls/divider_line_control.h"

#include "controls/common/theme_defaults.h"
#include "controls/divider_item.h"
#include "utils/colors.h"
#include "utils/theme/theme_scope.h"

namespace {

// Material 3 divider defaults, where the theme sets none.
constexpr double kDefaultSpace = 16;
constexpr double kDefaultThickness = 1;

}  // namespace

DividerLineControl::DividerLineControl(Axis axis, const char* kind)
    : axis_(axis), kind_(kind), line_(std::make_unique<DividerItem>()) {}

DividerLineControl::~DividerLineControl() = default;

ItemNode DividerLineControl::build(const ControlBuild& build) {
    logBuild(kind_, build.id());
    const Control& control = build.control();
    const ComponentTheme& theme = build.theme.theme().component(ComponentThemeKind::divider);
    // Attribute, then theme key, then fallback: a divider with neither gets thickness 1, extent 16
    // and no indents.
    const auto number = [&](const QString& name, std::string_view key, double fallback) {
        return control.attrDouble(name).value_or(themeValueOr(theme, key, fallback));
    };
    DividerSettings settings;
    settings.axis = axis_;
    // The extent runs across the line: height for a horizontal divider, width for a vertical one,
    // both read from the theme's space key.
    settings.extent =
        number(axis_ == Axis::Horizontal ? QStringLiteral("height") : QStringLiteral("width"),
               "space", kDefaultSpace);
    settings.thickness = number(QStringLiteral("thickness"), "thickness", kDefaultThickness);
    settings.leadingIndent = number(QStringLiteral("leadingIndent"), "leading_indent", 0);
    settings.trailingIndent = number(QStringLiteral("trailingIndent"), "trailing_indent", 0);
    settings.color =
        *attrColor(control, QStringLiteral("color"), &build.theme,
                   themeValueOr(theme, "color", build.theme.roleColor(ColorRole::outlineVariant)));
    settings.textDirection = build.direction();
    line_->setSettings(settings);
    return wrappers_.base(build, ItemNode::of(line_.get()));
}
