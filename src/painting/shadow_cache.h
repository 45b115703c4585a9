#pragma once

#include <QImage>
#include <QPainter>

#include "painting/decoration_shape.h"

// Paints one box shadow of the box `outline`: the outline moved by the shadow's offset, grown
// by its spread and blurred by its blur radius, in the shadow's blur style.
//
// Blurred shadows are rendered once and kept in a process-wide cache keyed by their shape,
// blur, color and pixel scale, so repainting a box, or many equal boxes, blurs only once.
void paintBoxShadow(QPainter& painter, const BoxOutline& outline, const BoxShadow& shadow);

// The cached image of a blurred shadow shape, `scale` device pixels per unit; its size is the
// shape's plus a margin of three sigmas on every side. Exposed for tests and benchmarks.
QImage blurredShadowImage(const BoxOutline& shape, const BoxShadow& shadow, double scale);

// Number of shadow images rendered so far (a cache miss each).
int shadowRenderCount();
