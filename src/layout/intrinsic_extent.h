/*
 * Maps an axis and a min-or-max choice onto one of a child's four intrinsic-size queries. The flex
 * code can then measure along its main or cross axis without branching on direction.
 */
#pragma once

#include "layout/layout_box.h"
#include "layout/layout_types.h"

enum class IntrinsicBound { Min, Max };

// The child's intrinsic extent along `axis` given `otherExtent` on the other axis.
inline double intrinsicExtent(const LayoutBox& child, Axis axis, double otherExtent,
                              IntrinsicBound bound) {
    if (axis == Axis::Horizontal) {
        return bound == IntrinsicBound::Min ? child.minIntrinsicWidth(otherExtent)
                                            : child.maxIntrinsicWidth(otherExtent);
    }
    return bound == IntrinsicBound::Min ? child.minIntrinsicHeight(otherExtent)
                                        : child.maxIntrinsicHeight(otherExtent);
}
