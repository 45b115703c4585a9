#pragma once

#include <QColor>

#include "style/color_role.h"

// What the color readers need from the theme in effect: the color of a scheme role (with the
// scheme's own fallbacks for roles it leaves unset: tertiary gives secondary, shadow and scrim
// give black, ...) and the brightness that picks the light or dark value of adaptive colors.
class ColorSchemeLookup {
public:
    virtual ~ColorSchemeLookup() = default;
    virtual QColor roleColor(ColorRole role) const = 0;
    virtual bool isDark() const = 0;
};
