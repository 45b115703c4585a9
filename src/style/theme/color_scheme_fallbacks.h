#pragma once

#include <QRgb>
#include <array>
#include <optional>

#include "style/color_scheme.h"

// A color scheme whose author gave only some roles (the Material 2 swatch scheme gives about a
// dozen).
struct PartialColorScheme {
    Brightness brightness = Brightness::light;
    std::array<std::optional<QRgb>, kColorRoleCount> colors{};

    std::optional<QRgb>& operator[](ColorRole role) { return colors[size_t(role)]; }
};

// Fills every role left unset from its closest given relative: containers and fixed roles take
// their main role, tertiary takes secondary, the surface family takes surface, outlines take
// on-surface, shadow and scrim black, and so on. Primary, on-primary, secondary, on-secondary,
// error, on-error, surface and on-surface must be given; unset ones count as black.
ColorScheme completeColorScheme(const PartialColorScheme& partial);
