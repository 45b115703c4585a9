/*
 * Turns a "bottomappbar" control into a BottomAppBarItem. Its look is read from the control's
 * attributes, falling back to the bottom app bar theme and then to defaults, and is applied on
 * every build. The single "content" child goes inside the bar, and the bar is returned through the
 * constrained wrappers.
 */
#include "controls/navigation/bottom_app_bar_control.h"

#include <algorithm>
#include <cmath>

#include "controls/navigation/bottom_app_bar_item.h"
#include "style/colors.h"
#include "style/elevation_tint.h"
#include "style/geometry.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

using BottomAppBarTheme = ThemedComponent<ComponentThemeKind::bottomAppBar>;

BottomAppBarLook readLook(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const BottomAppBarTheme themed(theme.theme());
    const auto color = [&](const char* attribute) {
        return parseColor(&theme, control.attrString(QString::fromLatin1(attribute)));
    };
    BottomAppBarLook look;
    // Elevation falls back to the theme, then 0; negative values become 0.
    look.elevation = std::max(
        0.0, themed.ownOr(control.attrDouble(QStringLiteral("elevation")), "elevation", 0.0));
    look.color = themed.ownOr(color("bgColor"), "color",
                              theme.roleColor(ColorRole::surfaceContainer));
    // The container is its own tone; a tint is the app's choice.
    const QColor tint =
        themed.ownOr(color("surfaceTintColor"), "surface_tint_color", QColor(Qt::transparent));
    // Tinting happens only for a visible tint, which the transparent default never is. The tint is
    // applied with the final elevation, so elevation is read first.
    if (tint.alpha() > 0) {
        look.color = applySurfaceTint(look.color, tint, look.elevation);
    }
    look.shadowColor =
        themed.ownOr(color("shadowColor"), "shadow_color", QColor(Qt::transparent));
    // The height fallback is the look's default (80), clamped to at least 0.
    look.height = std::max(
        0.0, themed.ownOr(control.attrDouble(QStringLiteral("height")), "height", look.height));
    look.padding =
        themed.ownOr(parseEdgeInsets(control, QStringLiteral("padding")), "padding", look.padding);
    // The theme's shape is used only when the control sets none; an unrecognised name still gives
    // no notch.
    std::optional<QString> shape = control.attrString(QStringLiteral("shape"));
    if (!shape) {
        shape = themed.get<QString>("shape");
    }
    look.notch.shape = parseBarNotchShape(shape);
    // The attribute default is BarNotch's margin (4). Non-finite values become 0, and negatives
    // are clamped to 0.
    const double margin =
        control.attrDouble(QStringLiteral("notchMargin"), look.notch.margin).value_or(0);
    look.notch.margin = std::isfinite(margin) ? std::max(0.0, margin) : 0.0;
    return look;
}

}  // namespace

BottomAppBarControl::BottomAppBarControl() : bar_(std::make_unique<BottomAppBarItem>()) {}

BottomAppBarControl::~BottomAppBarControl() {
    // Clears the bar's children before the members holding them are destroyed.
    setItemChildren(ItemNode::of(bar_.get()), {});
}

ItemNode BottomAppBarControl::build(const ControlBuild& build) {
    bar_->setLook(readLook(build));
    const ItemNode content =
        content_.update(build.env, build.namedChild(QStringLiteral("content")),
                        build.childInputs());
    // The bar has at most one child: the content, or none when it is absent.
    setItemChildren(ItemNode::of(bar_.get()),
                    content ? std::vector<ItemNode>{content} : std::vector<ItemNode>{});
    return wrappers_.constrained(build, ItemNode::of(bar_.get()));
}
