#pragma once

#include <QColor>
#include <optional>

#include "style/decoration.h"
#include "style/geometry.h"
#include "style/menu_style.h"

class ThemeScope;

// What a menu's surface (a menu bar, a submenu, a popup menu) draws with.
struct MenuSurfaceLook {
    BoxDecoration decoration;
    EdgeInsets padding;
    bool operator==(const MenuSurfaceLook&) const = default;
};

// A menu surface's values before a "style" is laid over them.
struct MenuSurfaceDefaults {
    QColor background;
    QColor shadow;
    QColor surfaceTint = Qt::transparent;
    double elevation = 3;
    OutlinedBorder shape;
    EdgeInsets padding;

    // The Material 3 menu: surface container, elevation 3, 4 corners, and `padding` (8 above
    // and below a menu's items, 4 beside a bar's entries).
    static MenuSurfaceDefaults material(const ThemeScope& theme, const EdgeInsets& padding);
};

MenuSurfaceLook resolveMenuSurface(const MenuSurfaceDefaults& defaults,
                                   const std::optional<MenuStyle>& style = std::nullopt);
