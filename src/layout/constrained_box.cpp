/*
 * Lays out at most one child under the extra limits combined with the parent's constraints, so the
 * child sees the tighter of both and never leaves the parent's range. Intrinsic sizes follow the
 * same rule. A tight extra extent on an axis answers at once. Otherwise the child's extent (zero
 * without a child) is clamped to the extra limits. The baseline is the child's.
 */
#include "layout/constrained_box.h"

#include "layout/child_baseline.h"

void ConstrainedBox::setExtraConstraints(const BoxConstraints& extra) {
    updateSetting(extra_, extra);
}

QSizeF ConstrainedBox::performLayout(const BoxConstraints& constraints) {
    // The extra limits are normalized first so they are consistent, then enforce keeps them within
    // the parent's constraints.
    const BoxConstraints inner = extra_.normalize().enforce(constraints);
    if (LayoutBox* child = firstChild()) {
        child->setOffset({0, 0});
        // The child is laid out directly under the combined constraints and its size becomes this
        // box's size.
        return child->layout(inner);
    }
    // With no child, the box takes the smallest size the combined limits allow.
    return inner.constrain({0, 0});
}

double ConstrainedBox::computeMinIntrinsicWidth(double height) const {
    // A tight extra width fixes the answer, whatever the child would like.
    if (extra_.hasTightWidth()) {
        return extra_.minWidth;
    }
    const LayoutBox* child = firstChild();
    return extra_.constrainWidth(child ? child->minIntrinsicWidth(height) : 0);
}

double ConstrainedBox::computeMaxIntrinsicWidth(double height) const {
    if (extra_.hasTightWidth()) {
        return extra_.minWidth;
    }
    const LayoutBox* child = firstChild();
    return extra_.constrainWidth(child ? child->maxIntrinsicWidth(height) : 0);
}

double ConstrainedBox::computeMinIntrinsicHeight(double width) const {
    if (extra_.hasTightHeight()) {
        return extra_.minHeight;
    }
    const LayoutBox* child = firstChild();
    return extra_.constrainHeight(child ? child->minIntrinsicHeight(width) : 0);
}

double ConstrainedBox::computeMaxIntrinsicHeight(double width) const {
    if (extra_.hasTightHeight()) {
        return extra_.minHeight;
    }
    const LayoutBox* child = firstChild();
    return extra_.constrainHeight(child ? child->maxIntrinsicHeight(width) : 0);
}

std::optional<double> ConstrainedBox::computeBaseline() const {
    return firstChildBaseline(*this);
}
