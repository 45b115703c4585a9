#pragma once

#include <QColor>
#include <vector>

#include "style/decoration.h"

// The gradient's stops when there is one per color, else evenly spaced stops. Fewer than two
// colors fail the build with the message "\"colors\" must have length > 1.".
std::vector<double> safeColorStops(const Gradient& gradient);

// The color of a gradient at position t (0 to 1) along its stops.
QColor lerpGradient(const std::vector<QColor>& colors, const std::vector<double>& stops, double t);
