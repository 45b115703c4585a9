/*
 * Reads the children's baselines and shifts them by the children's offsets into the parent's
 * coordinates, skipping children that have none. Both results are meaningful only after layout has
 * placed the children.
 */
#include "layout/child_baseline.h"

#include <algorithm>

#include "layout/layout_box.h"

std::optional<double> highestChildBaseline(const LayoutBox& parent) {
    std::optional<double> highest;
    for (const LayoutBox* child : parent.children()) {
        if (const auto baseline = child->baseline()) {
            const double inParent = child->offset().y() + *baseline;
            // A smaller y lies nearer the top.
            highest = highest ? std::min(*highest, inParent) : inParent;
        }
    }
    return highest;
}

std::optional<double> firstChildBaseline(const LayoutBox& parent) {
    for (const LayoutBox* child : parent.children()) {
        if (const auto baseline = child->baseline()) {
            return child->offset().y() + *baseline;
        }
    }
    return std::nullopt;
}
