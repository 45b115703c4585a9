#pragma once

#include <QPainterPath>
#include <QString>
#include <optional>

#include "base/json_value.h"
#include "style/geometry.h"

// A path from a JSON list of path elements ("moveto", "lineto", "arc", "arcto", "oval",
// "rect", "conicto", "cubicto", "subpath", "close"). An element of an unknown type, or one
// with a number that is not finite, is skipped; the rest of the path stands.
QPainterPath buildPath(std::optional<JsonValue> elements);

// The attribute's path JSON; an absent attribute is an empty path. Malformed JSON fails the
// build.
QPainterPath parsePath(const std::optional<QString>& text);

// A rectangle with circular corners; radii that do not fit shrink together.
QPainterPath roundedRectPath(const QRectF& rect, const BorderRadius& radius);

// Elliptical arcs and conics become cubic and quadratic Bézier pieces: the arc within a few
// millionths of its radius, the conic within `kConicTolerance` pixels.
inline constexpr double kConicTolerance = 0.05;

// An arc of the ellipse of radii `rx`, `ry` about `center`, turned by `rotation`, from the
// angle `start` over `sweep` (radians; positive runs clockwise on screen). Starts a new
// sub-path there when `startNewPath`, else draws a line from the current point to it.
void appendEllipseArc(QPainterPath& path, QPointF center, double rx, double ry, double rotation,
                      double start, double sweep, bool startNewPath);

// The conic from the current point through the control point `control` to `end` with weight
// `weight`: an ellipse's arc below one, a parabola at one, a hyperbola's above.
void conicTo(QPainterPath& path, QPointF control, QPointF end, double weight);
