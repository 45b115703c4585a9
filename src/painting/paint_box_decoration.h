#pragma once

#include <QImage>
#include <QPainter>

#include "style/decoration.h"

// Paints `decoration` for the box `rect`, in the toolkit's order: shadows, then the background
// (the gradient when there is one, else the color) in the decoration's blend mode, then the
// image (decoded by the caller; none paints no image), then the border.
//
// Shadows and outside borders reach beyond `rect` (see decorationOverflow). The blend mode
// mixes the background with what the painter already holds; the non-separable modes, which
// QPainter lacks, paint source-over.
void paintBoxDecoration(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration,
                        const QImage& image = {});
