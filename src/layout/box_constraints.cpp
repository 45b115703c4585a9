/*
 * Builds, tests and transforms BoxConstraints, with every clamp going through clampTo. The
 * factories make tight, partly tight or loose limits, and constrain fits a size into them. The
 * derived limits (loosen, deflate, tighten, enforce, normalize) are what a parent hands its child.
 */
#include "layout/box_constraints.h"

#include <algorithm>

namespace {

// The low bound is applied last, so it wins when low exceeds high: clampTo(5, 10, 8) is 10.
double clampTo(double value, double low, double high) {
    return std::max(low, std::min(value, high));
}

}  // namespace

BoxConstraints BoxConstraints::tight(QSizeF size) {
    return {size.width(), size.width(), size.height(), size.height()};
}

BoxConstraints BoxConstraints::tightFor(std::optional<double> width, std::optional<double> height) {
    BoxConstraints result;
    if (width) {
        result.minWidth = result.maxWidth = *width;
    }
    if (height) {
        result.minHeight = result.maxHeight = *height;
    }
    return result;
}

BoxConstraints BoxConstraints::loose(QSizeF size) {
    return {0, size.width(), 0, size.height()};
}

bool BoxConstraints::isNormalized() const {
    return minWidth >= 0 && minWidth <= maxWidth && minHeight >= 0 && minHeight <= maxHeight;
}

double BoxConstraints::constrainWidth(double width) const {
    return clampTo(width, minWidth, maxWidth);
}

double BoxConstraints::constrainHeight(double height) const {
    return clampTo(height, minHeight, maxHeight);
}

QSizeF BoxConstraints::constrain(QSizeF size) const {
    return {constrainWidth(size.width()), constrainHeight(size.height())};
}

BoxConstraints BoxConstraints::loosen() const {
    return {0, maxWidth, 0, maxHeight};
}

// Example: a width range of [20, 100] with 10 px insets on each side becomes [0, 80]. An unbounded
// maximum stays unbounded, and each maximum is raised to its deflated minimum so that min <= max
// holds.
BoxConstraints BoxConstraints::deflate(const QMarginsF& insets) const {
    const double horizontal = insets.left() + insets.right();
    const double vertical = insets.top() + insets.bottom();
    const double deflatedMinWidth = std::max(0.0, minWidth - horizontal);
    const double deflatedMinHeight = std::max(0.0, minHeight - vertical);
    return {deflatedMinWidth, std::max(deflatedMinWidth, maxWidth - horizontal), deflatedMinHeight,
            std::max(deflatedMinHeight, maxHeight - vertical)};
}

BoxConstraints BoxConstraints::tighten(std::optional<double> width,
                                       std::optional<double> height) const {
    BoxConstraints result = *this;
    if (width) {
        // The requested extent is clamped into the current range first, so a tightened axis never
        // leaves these limits.
        result.minWidth = result.maxWidth = clampTo(*width, minWidth, maxWidth);
    }
    if (height) {
        result.minHeight = result.maxHeight = clampTo(*height, minHeight, maxHeight);
    }
    return result;
}

BoxConstraints BoxConstraints::enforce(const BoxConstraints& outer) const {
    // Each of the four values is clamped into outer's range on its axis: a width of [0, 500]
    // inside an outer [100, 200] becomes [100, 200].
    return {clampTo(minWidth, outer.minWidth, outer.maxWidth),
            clampTo(maxWidth, outer.minWidth, outer.maxWidth),
            clampTo(minHeight, outer.minHeight, outer.maxHeight),
            clampTo(maxHeight, outer.minHeight, outer.maxHeight)};
}

BoxConstraints BoxConstraints::normalize() const {
    const double normalMinWidth = std::max(0.0, minWidth);
    const double normalMinHeight = std::max(0.0, minHeight);
    return {normalMinWidth, std::max(normalMinWidth, maxWidth), normalMinHeight,
            std::max(normalMinHeight, maxHeight)};
}
