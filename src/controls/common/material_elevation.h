#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "utils/decoration.h"

// The shadows of a Material surface raised by `elevation`: a sharp key shadow and a soft
// ambient one, as Material 3 draws its elevation levels, in `shadowColor`. None at zero.
std::vector<BoxShadow> elevationShadows(double elevation, const QColor& shadowColor);

// A Material 3 surface of `surface` colour at `elevation`, overlaid with `tint` at the
// opacity of that level (tonal elevation). A missing or transparent tint leaves it as it is.
QColor tintedSurface(const QColor& surface, const std::optional<QColor>& tint, double elevation);
