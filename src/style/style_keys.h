#pragma once

#include <QColor>
#include <optional>

#include "style/color_scheme_lookup.h"

// The color of a style's border side when the side names none: the theme's outline color.
inline std::optional<QColor> outlineSideColor(const ColorSchemeLookup* theme) {
    return theme ? std::optional(theme->roleColor(ColorRole::outline)) : std::nullopt;
}
