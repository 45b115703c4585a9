/*
 * Sizes a box from its single child, then places the child inside it by the alignment.
 * performLayout lays the child out, derives each axis through alignedExtent, clamps the result to
 * the constraints, and only then sets the child's offset. computeBaseline reads that offset, so it
 * is valid only after layout. The intrinsic sizes scale the child's by the factor, or by 1 when
 * none is set.
 */
#include "layout/align_box.h"

#include "layout/child_baseline.h"

namespace {

// The box's extent on one axis: a multiple of the child's when a factor is set or the axis
// is unbounded, else all of it.
double alignedExtent(std::optional<double> factor, bool bounded, double childExtent) {
    // Example: an 80-wide child with factor 1.5 gives 120, and an unbounded axis with no factor
    // gives 80. A bounded axis with no factor returns kUnbounded, which constrain then clamps to
    // the maximum.
    if (factor || !bounded) {
        return childExtent * factor.value_or(1.0);
    }
    return kUnbounded;
}

}  // namespace

void AlignBox::setSettings(const AlignSettings& settings) {
    updateSetting(settings_, settings);
}

QSizeF AlignBox::performLayout(const BoxConstraints& constraints) {
    LayoutBox* child = firstChild();
    // The constraints are loosened so the child may come out smaller than the box and leave room
    // to align. With no child the size starts from zero, so a factor yields the minimum and a
    // bounded axis without one still fills.
    const QSizeF childSize = child ? child->layout(constraints.loosen()) : QSizeF(0, 0);
    const QSizeF size = constraints.constrain(
        {alignedExtent(settings_.widthFactor, constraints.hasBoundedWidth(), childSize.width()),
         alignedExtent(settings_.heightFactor, constraints.hasBoundedHeight(),
                       childSize.height())});
    if (child) {
        child->setOffset(
            settings_.alignment.offsetWithin(size, childSize, settings_.textDirection));
    }
    return size;
}

double AlignBox::computeMinIntrinsicWidth(double height) const {
    const LayoutBox* child = firstChild();
    return child ? child->minIntrinsicWidth(height) * settings_.widthFactor.value_or(1.0) : 0;
}

double AlignBox::computeMaxIntrinsicWidth(double height) const {
    const LayoutBox* child = firstChild();
    return child ? child->maxIntrinsicWidth(height) * settings_.widthFactor.value_or(1.0) : 0;
}

double AlignBox::computeMinIntrinsicHeight(double width) const {
    const LayoutBox* child = firstChild();
    return child ? child->minIntrinsicHeight(width) * settings_.heightFactor.value_or(1.0) : 0;
}

double AlignBox::computeMaxIntrinsicHeight(double width) const {
    const LayoutBox* child = firstChild();
    return child ? child->maxIntrinsicHeight(width) * settings_.heightFactor.value_or(1.0) : 0;
}

std::optional<double> AlignBox::computeBaseline() const {
    return firstChildBaseline(*this);
}
