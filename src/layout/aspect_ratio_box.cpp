/*
 * Sizes a box to a fixed width/height ratio and lays its child out tightly at the origin at that
 * size. sizeFor picks the size and performLayout hands it to the child. The intrinsic sizes derive
 * one axis from the other through the ratio.
 */
#include "layout/aspect_ratio_box.h"

#include "layout/child_baseline.h"
#include "layout/ratio_constraint.h"

void AspectRatioBox::setAspectRatio(double ratio) {
    // Any value outside (0, unbounded) falls back to 1, and so does NaN, since it fails both
    // comparisons.
    updateSetting(ratio_, ratio > 0 && ratio < kUnbounded ? ratio : 1.0);
}

QSizeF AspectRatioBox::sizeFor(const BoxConstraints& constraints) const {
    if (constraints.isTight()) {
        return constraints.smallest();
    }
    // Example: maxWidth 300 with ratio 1.5 gives 300 x 200. With an unbounded width, maxHeight 100
    // and ratio 2 give 200 x 100.
    double width = constraints.maxWidth;
    double height = width / ratio_;
    if (!constraints.hasBoundedWidth()) {
        height = constraints.maxHeight;
        width = height * ratio_;
    }
    return constrainKeepingRatio(constraints, {width, height}, ratio_);
}

QSizeF AspectRatioBox::performLayout(const BoxConstraints& constraints) {
    const QSizeF size = sizeFor(constraints);
    if (LayoutBox* child = firstChild()) {
        child->setOffset({0, 0});
        child->layout(BoxConstraints::tight(size));
    }
    return size;
}

double AspectRatioBox::computeMinIntrinsicWidth(double height) const {
    // An unbounded height leaves no width to derive, so the minimum is 0 while the maximum asks
    // the child.
    return height < kUnbounded ? height * ratio_ : 0;
}

double AspectRatioBox::computeMaxIntrinsicWidth(double height) const {
    if (height < kUnbounded) {
        return height * ratio_;
    }
    const LayoutBox* child = firstChild();
    return child ? child->maxIntrinsicWidth(height) : 0;
}

double AspectRatioBox::computeMinIntrinsicHeight(double width) const {
    return width < kUnbounded ? width / ratio_ : 0;
}

double AspectRatioBox::computeMaxIntrinsicHeight(double width) const {
    if (width < kUnbounded) {
        return width / ratio_;
    }
    const LayoutBox* child = firstChild();
    return child ? child->maxIntrinsicHeight(width) : 0;
}

std::optional<double> AspectRatioBox::computeBaseline() const {
    return firstChildBaseline(*this);
}
