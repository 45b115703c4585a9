/*
 * Linear interpolation for numbers, colors, Qt geometry and the style types. Composite values
 * interpolate each part with the double overload, so a t outside 0..1 extrapolates them too.
 */
#include "animation/value_lerp.h"

#include <algorithm>

double lerpValue(double a, double b, double t) {
    return a + (b - a) * t;
}

// Both colors are converted to RGB first, so colors given in other specs mix channel by channel.
// Each channel, alpha included, is clamped: red 0.5 to 1.0 at t = 1.2 gives 1.1, held at 1.0.
QColor lerpValue(const QColor& a, const QColor& b, double t) {
    const QColor from = a.toRgb();
    const QColor to = b.toRgb();
    const auto channel = [t](float x, float y) {
        return std::clamp(x + (y - x) * float(t), 0.f, 1.f);
    };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

QPointF lerpValue(const QPointF& a, const QPointF& b, double t) {
    return a + (b - a) * t;
}

QSizeF lerpValue(const QSizeF& a, const QSizeF& b, double t) {
    return a + (b - a) * t;
}

QRectF lerpValue(const QRectF& a, const QRectF& b, double t) {
    return {lerpValue(a.topLeft(), b.topLeft(), t), lerpValue(a.size(), b.size(), t)};
}

Offset lerpValue(const Offset& a, const Offset& b, double t) {
    return {lerpValue(a.x, b.x, t), lerpValue(a.y, b.y, t)};
}

Alignment lerpValue(const Alignment& a, const Alignment& b, double t) {
    return {lerpValue(a.x, b.x, t), lerpValue(a.y, b.y, t)};
}

EdgeInsets lerpValue(const EdgeInsets& a, const EdgeInsets& b, double t) {
    return {lerpValue(a.left, b.left, t), lerpValue(a.top, b.top, t),
            lerpValue(a.right, b.right, t), lerpValue(a.bottom, b.bottom, t)};
}

// Radii are kept at zero or above, so an overshooting curve cannot give a negative corner: 4 to 0
// at t = 1.1 gives max(0, -0.4) = 0.
BorderRadius lerpValue(const BorderRadius& a, const BorderRadius& b, double t) {
    return {std::max(0.0, lerpValue(a.topLeft, b.topLeft, t)),
            std::max(0.0, lerpValue(a.topRight, b.topRight, t)),
            std::max(0.0, lerpValue(a.bottomLeft, b.bottomLeft, t)),
            std::max(0.0, lerpValue(a.bottomRight, b.bottomRight, t))};
}
