#pragma once

#include <QColor>
#include <vector>

#include "style/decoration.h"

// The shadows of a Material surface raised by `elevation`: a sharp key shadow and a soft
// ambient one, as Material 3 draws its elevation levels, in `shadowColor`. None at zero.
std::vector<BoxShadow> elevationShadows(double elevation, const QColor& shadowColor);

