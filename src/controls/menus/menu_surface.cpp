/*
 * Turns a menu style into the decoration and padding that a menu surface draws with, over Material
 * defaults taken from the theme. Each style property is resolved at rest and falls back to its
 * default when unset. The border side has no default, so a surface gets a border from here only
 * when the style sets one.
 */
#include "controls/menus/menu_surface.h"

#include "painting/material_surface.h"
#include "style/shape_decoration.h"
#include "style/theme/theme_scope.h"

namespace {

constexpr double kElevation = 3;
constexpr double kCornerRadius = 4;

// This resolves with an empty state set, so the values for states such as hover or press do not
// apply.
template <typename T>
std::optional<T> atRest(const std::optional<WidgetStateProperty<T>>& property) {
    return property ? property->resolve({}) : std::nullopt;
}

}  // namespace

MenuSurfaceDefaults MenuSurfaceDefaults::material(const ThemeScope& theme,
                                                  const EdgeInsets& padding) {
    MenuSurfaceDefaults defaults;
    defaults.background = theme.roleColor(ColorRole::surfaceContainer);
    defaults.shadow = theme.roleColor(ColorRole::shadow);
    defaults.elevation = kElevation;
    defaults.shape.kind = OutlinedShapeKind::roundedRectangle;
    // Four equal corners with a radius of 4.
    defaults.shape.radius =
        BorderRadius{kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius};
    defaults.padding = padding;
    return defaults;
}

MenuSurfaceLook resolveMenuSurface(const MenuSurfaceDefaults& defaults,
                                   const std::optional<MenuStyle>& style) {
    // With no style, an empty MenuStyle makes every field fall back to the defaults.
    const MenuStyle own = style.value_or(MenuStyle{});
    MenuSurfaceLook look;
    look.decoration = materialSurface(atRest(own.backgroundColor).value_or(defaults.background),
                                      atRest(own.surfaceTintColor).value_or(defaults.surfaceTint),
                                      atRest(own.elevation).value_or(defaults.elevation),
                                      atRest(own.shadowColor).value_or(defaults.shadow));
    applyOutlinedShape(look.decoration, atRest(own.shape).value_or(defaults.shape));
    // A side from the style replaces the border on all four edges after the shape is applied;
    // without a side, the border stays as applyOutlinedShape left it.
    if (const std::optional<BorderSide> side = atRest(own.side)) {
        look.decoration.border = Border::all(*side);
    }
    look.padding = atRest(own.padding).value_or(defaults.padding);
    return look;
}
