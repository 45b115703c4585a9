#pragma once

#include <QPointF>
#include <QSizeF>

#include "layout/box_constraints.h"
#include "layout/layout_types.h"

// Main/cross-axis views of sizes, points and constraints, so that one algorithm serves both
// the horizontal and the vertical form of a layout.

inline Axis crossAxisOf(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

inline double extentAlong(QSizeF size, Axis axis) {
    return axis == Axis::Horizontal ? size.width() : size.height();
}

inline QSizeF sizeFromAxes(double main, double cross, Axis mainAxis) {
    return mainAxis == Axis::Horizontal ? QSizeF(main, cross) : QSizeF(cross, main);
}

inline QPointF pointFromAxes(double main, double cross, Axis mainAxis) {
    return mainAxis == Axis::Horizontal ? QPointF(main, cross) : QPointF(cross, main);
}

inline double minAlong(const BoxConstraints& constraints, Axis axis) {
    return axis == Axis::Horizontal ? constraints.minWidth : constraints.minHeight;
}

inline double maxAlong(const BoxConstraints& constraints, Axis axis) {
    return axis == Axis::Horizontal ? constraints.maxWidth : constraints.maxHeight;
}

inline BoxConstraints constraintsFromAxes(double minMain, double maxMain, double minCross,
                                          double maxCross, Axis mainAxis) {
    return mainAxis == Axis::Horizontal ? BoxConstraints{minMain, maxMain, minCross, maxCross}
                                        : BoxConstraints{minCross, maxCross, minMain, maxMain};
}

// Whether "start" on `axis` lies at the far (right or bottom) edge.
inline bool startsAtFarEdge(Axis axis, TextDirection textDirection,
                            VerticalDirection verticalDirection) {
    return axis == Axis::Horizontal ? textDirection == TextDirection::RightToLeft
                                    : verticalDirection == VerticalDirection::Up;
}
