#pragma once

#include <QPointF>
#include <QSizeF>

#include "layout/layout_types.h"

// A point in a rectangle: x and y run from -1 (left, top) to 1 (right, bottom). A directional
// alignment measures x from the start of the reading direction, so -1 is the right edge in a
// right-to-left subtree.
struct Alignment {
    double x = 0;
    double y = 0;
    bool directional = false;

    static constexpr Alignment topStart() { return {-1, -1, true}; }
    static constexpr Alignment topLeft() { return {-1, -1, false}; }
    static constexpr Alignment center() { return {0, 0, false}; }

    // Offset of a child of `childSize` placed at this point inside `containerSize`.
    QPointF offsetWithin(QSizeF containerSize, QSizeF childSize, TextDirection direction) const {
        const double resolvedX = directional && direction == TextDirection::RightToLeft ? -x : x;
        return {(containerSize.width() - childSize.width()) * (1 + resolvedX) / 2,
                (containerSize.height() - childSize.height()) * (1 + y) / 2};
    }

    bool operator==(const Alignment&) const = default;
};
