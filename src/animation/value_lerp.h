#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "style/geometry.h"

// Linear interpolation from `a` (t = 0) to `b` (t = 1). Curves that overshoot give t outside
// 0..1: numbers extrapolate, color channels stay within their range.
double lerpValue(double a, double b, double t);
QColor lerpValue(const QColor& a, const QColor& b, double t);
QPointF lerpValue(const QPointF& a, const QPointF& b, double t);
QSizeF lerpValue(const QSizeF& a, const QSizeF& b, double t);
QRectF lerpValue(const QRectF& a, const QRectF& b, double t);
Offset lerpValue(const Offset& a, const Offset& b, double t);
Alignment lerpValue(const Alignment& a, const Alignment& b, double t);
EdgeInsets lerpValue(const EdgeInsets& a, const EdgeInsets& b, double t);
BorderRadius lerpValue(const BorderRadius& a, const BorderRadius& b, double t);
