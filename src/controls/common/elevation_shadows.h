#pragma once

#include <QColor>
#include <vector>

#include "utils/decoration.h"

// The shadows of a Material surface raised to `elevation`: a sharper key shadow below it and
// a soft ambient one around it, both in `shadowColor`. None at elevation 0.
std::vector<BoxShadow> elevationShadows(double elevation, const QColor& shadowColor);

// A Material 3 surface's color at `elevation`: the surface tint laid over it, the more the
// higher it is raised. A transparent tint or surface leaves the color as it is.
QColor surfaceAtElevation(const QColor& surface, const QColor& tint, double elevation);
