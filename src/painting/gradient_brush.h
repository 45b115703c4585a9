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

// Where a gradient lies, in the painter's coordinates.
struct GradientPoints {
    QPointF begin;   // linear
    QPointF end;     // linear
    QPointF center;  // radial and sweep
    double radius = 0;
    QPointF focal;
    double focalRadius = 0;
    QPointF pivot;  // what the rotation turns about
};

// A brush painting `gradient` (its kind, colors, stops, tile mode and angles) at `points`.
std::optional<QBrush> gradientBrush(const Gradient& gradient, const GradientPoints& points);
