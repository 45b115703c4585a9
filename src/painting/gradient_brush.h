#pragma once

#include <QBrush>
#include <QRectF>
#include <optional>

#include "style/decoration.h"

// A brush painting `gradient` over `rect`: alignments are fractions of the rectangle, radial
// radii fractions of its shorter side, and a rotation turns the gradient about its centre.
// None without colors; a single color paints solid.
//
// Decal tiling has no QPainter counterpart for linear and radial gradients and pads like clamp.
std::optional<QBrush> gradientBrush(const Gradient& gradient, const QRectF& rect);
