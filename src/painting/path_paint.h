#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "style/paint.h"

// Drawing shapes with a paint (canvas shapes, chart lines and areas).

// Whether a path is drawn as its paint says, or always outlined (a line) or filled.
enum class PathDrawing { asPaint, stroke, fill };

// Qt's pen cap for a stroke cap.
Qt::PenCapStyle penCapStyle(StrokeCap cap);

// The paint's gradient, else its color.
QBrush paintBrush(const Paint& paint);

// The outline pen of a paint: width (0 is a one-pixel hairline), caps, joins, miter limit.
QPen paintPen(const Paint& paint);

// Draws `path` with `paint`: filled or outlined, anti-aliased or not, in the paint's blend mode,
// blurred by its blur filter. The dash pattern is the caller's (`dashPath`). A paint whose
// stroke width or miter limit is not finite draws nothing.
void drawPath(QPainter& painter, const QPainterPath& path, const Paint& paint,
              PathDrawing drawing = PathDrawing::asPaint);

// The Material shadow that a surface of the shape `path` raised by `elevation` casts. An opaque
// occluder hides the shadow under it, so none is painted there.
void drawPathShadow(QPainter& painter, const QPainterPath& path, const QColor& color,
                    double elevation, bool transparentOccluder);
