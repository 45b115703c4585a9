#pragma once

#include <QColor>
#include <QRgb>
#include <array>

#include "style/brightness.h"
#include "style/color_role.h"

// A complete Material 3 color scheme: one opaque or translucent color per role.
struct ColorScheme {
    Brightness brightness = Brightness::light;
    std::array<QRgb, kColorRoleCount> colors{};

    QRgb operator[](ColorRole role) const { return colors[size_t(role)]; }
    QRgb& operator[](ColorRole role) { return colors[size_t(role)]; }
    QColor color(ColorRole role) const { return QColor::fromRgba(colors[size_t(role)]); }

    bool operator==(const ColorScheme&) const = default;
};

// The tonal-spot scheme generated from a seed color (its alpha is ignored). Results are
// remembered per seed and brightness, since pages rebuild their themes on every build.
ColorScheme colorSchemeFromSeed(QColor seed, Brightness brightness);

// Forgets the remembered schemes (for measuring the cold cost).
void clearColorSchemeCache();
