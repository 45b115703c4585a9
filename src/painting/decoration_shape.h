#pragma once

#include <QPainterPath>
#include <QRectF>

#include "style/decoration.h"

// The outline of a decorated box: a rectangle with circular corners, or a circle.
struct BoxOutline {
    QRectF rect;
    BorderRadius radii;  // already scaled to fit the rectangle; all equal for a circle
    bool operator==(const BoxOutline&) const = default;
};

// The outline a decoration gives to `rect`: a circle is the largest one centred in it, and
// radii that do not fit are scaled down together, as the toolkit's rounded rectangles do.
BoxOutline decorationOutline(const BoxDecoration& decoration, const QRectF& rect);

// The same outline grown by `delta` on every side (shrunk when negative); corner radii grow
// and shrink with it, never below zero.
BoxOutline inflateOutline(const BoxOutline& outline, double delta);
// Grown by a different amount on each side.
BoxOutline inflateOutline(const BoxOutline& outline, const EdgeInsets& delta);

QPainterPath outlinePath(const BoxOutline& outline);

// The shape containers clip their content to: the rounded rectangle or circle of
// `decoration` over a box of `size`; a plain rectangle without a decoration.
QPainterPath decorationClipPath(const std::optional<BoxDecoration>& decoration, const QSizeF& size);

// How far the decoration paints outside its box (shadows and outside borders), per side.
EdgeInsets decorationOverflow(const BoxDecoration& decoration);

// The toolkit's convention for turning a blur radius into a Gaussian sigma.
double blurSigma(double blurRadius);
