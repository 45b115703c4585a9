/*
 * Lays out the single child with the padding taken out of the constraints, sets it at the top-left
 * inset, and reports the child's size plus the insets. Intrinsic sizes remove the insets from the
 * given extent on the other axis, ask the child, and add the insets on the asked axis.
 */
#include "layout/padding_box.h"

#include <algorithm>

#include "layout/child_baseline.h"

namespace {

double without(double extent, double insets) {
    // An unbounded extent stays unbounded. A finite one never drops below zero: a height of 10
    // with 16 of insets gives 0.
    return extent < kUnbounded ? std::max(0.0, extent - insets) : kUnbounded;
}

}  // namespace

void PaddingBox::setPadding(const QMarginsF& padding) {
    updateSetting(padding_, padding);
}

QSizeF PaddingBox::performLayout(const BoxConstraints& constraints) {
    LayoutBox* child = firstChild();
    if (child == nullptr) {
        return constraints.constrain({horizontal(), vertical()});
    }
    // The child's constraints are the parent's less the padding. Its offset is the left and top
    // insets, whatever the right and bottom ones are.
    const QSizeF childSize = child->layout(constraints.deflate(padding_));
    child->setOffset({padding_.left(), padding_.top()});
    // The result is constrained again, so minimums the child plus insets fall short of still hold.
    return constraints.constrain(
        {childSize.width() + horizontal(), childSize.height() + vertical()});
}

double PaddingBox::computeMinIntrinsicWidth(double height) const {
    const LayoutBox* child = firstChild();
    return horizontal() + (child ? child->minIntrinsicWidth(without(height, vertical())) : 0);
}

double PaddingBox::computeMaxIntrinsicWidth(double height) const {
    const LayoutBox* child = firstChild();
    return horizontal() + (child ? child->maxIntrinsicWidth(without(height, vertical())) : 0);
}

double PaddingBox::computeMinIntrinsicHeight(double width) const {
    const LayoutBox* child = firstChild();
    return vertical() + (child ? child->minIntrinsicHeight(without(width, horizontal())) : 0);
}

double PaddingBox::computeMaxIntrinsicHeight(double width) const {
    const LayoutBox* child = firstChild();
    return vertical() + (child ? child->maxIntrinsicHeight(without(width, horizontal())) : 0);
}

std::optional<double> PaddingBox::computeBaseline() const {
    return firstChildBaseline(*this);
}
