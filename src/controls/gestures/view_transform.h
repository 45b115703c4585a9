#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "style/geometry.h"

// The transformation of an interactive viewer's content: a uniform scale, then a translation
// (p' = scale · p + translation), in the viewer's coordinates.
struct ViewTransform {
    double scale = 1;
    QPointF translation;

    bool operator==(const ViewTransform&) const = default;

    QPointF map(QPointF point) const { return point * scale + translation; }
    QPointF unmap(QPointF point) const { return (point - translation) / scale; }
    // This transformation followed by a uniform scaling by `factor` of the content (about its
    // origin): the translation stays.
    ViewTransform scaledBy(double factor) const { return {scale * factor, translation}; }
    // This transformation followed by a translation of the content by `delta` (in content
    // units, so it moves by `delta` times the scale on the screen).
    ViewTransform translatedBy(QPointF delta) const { return {scale, translation + delta * scale}; }
    // Scaled by `factor` about `focal` (a point of the viewer), keeping it in place.
    ViewTransform zoomedAbout(QPointF focal, double factor) const {
        return {scale * factor, focal - (focal - translation) * factor};
    }
    static ViewTransform lerp(const ViewTransform& a, const ViewTransform& b, double t) {
        return {a.scale + (b.scale - a.scale) * t, a.translation + (b.translation - a.translation) * t};
    }
};

// Keeps the viewport (0, 0, `viewport`) inside the content's rectangle (0, 0, `content`) grown
// by `margin`, once transformed; along an axis where that rectangle is smaller than the viewport,
// it is centred. Infinite margins leave the axis free.
ViewTransform clampToBoundary(ViewTransform transform, QSizeF viewport, QSizeF content,
                              const EdgeInsets& margin);
