/*
 * Lays out a single child loosely and reports a size that eases from the previous child size to
 * the new one through the implicit animator, clipping the child meanwhile. target_ holds the last
 * child size seen, from_ the size when a change began and current_ the size reported now. Each
 * animator tick recomputes current_ and asks for layout again. Intrinsic sizes and the baseline
 * come straight from the child.
 */
#include "controls/wrappers/animated_size_item.h"

#include "animation/implicit_animator.h"
#include "layout/child_baseline.h"

AnimatedSizeItem::AnimatedSizeItem() : animator_(std::make_unique<ImplicitAnimator>()) {
    setClip(true);
}

AnimatedSizeItem::~AnimatedSizeItem() = default;

void AnimatedSizeItem::setAnimation(const ImplicitAnimationDetails& details) {
    animator_->setDetails(details);
}

QSizeF AnimatedSizeItem::performLayout(const BoxConstraints& constraints) {
    LayoutBox* child = firstChild();
    if (child == nullptr) {
        return constraints.smallest();
    }
    const QSizeF childSize = child->layout(constraints.loosen());
    child->setOffset({0, 0});
    if (!target_) {
        // The first layout adopts the child's size at once, without animating.
        target_ = current_ = childSize;
    } else if (childSize != *target_) {
        from_ = current_;
        target_ = childSize;
        const bool animating = animator_->run([this](double progress) {
            // Interpolates linearly: from 100 to 200 wide at progress 0.25 gives 125, and the
            // final tick snaps to the exact target.
            current_ = progress >= 1 ? *target_ : from_ + (*target_ - from_) * progress;
            markNeedsLayout();
        });
        if (!animating) {
            // When the animator does not run, the new size applies immediately.
            current_ = childSize;
        }
    }
    // Constraining keeps a size taken mid-animation within the parent's limits.
    return constraints.constrain(current_);
}

double AnimatedSizeItem::computeMinIntrinsicWidth(double height) const {
    return firstChild() ? firstChild()->minIntrinsicWidth(height) : 0;
}
double AnimatedSizeItem::computeMaxIntrinsicWidth(double height) const {
    return firstChild() ? firstChild()->maxIntrinsicWidth(height) : 0;
}
double AnimatedSizeItem::computeMinIntrinsicHeight(double width) const {
    return firstChild() ? firstChild()->minIntrinsicHeight(width) : 0;
}
double AnimatedSizeItem::computeMaxIntrinsicHeight(double width) const {
    return firstChild() ? firstChild()->maxIntrinsicHeight(width) : 0;
}
std::optional<double> AnimatedSizeItem::computeBaseline() const {
    return firstChildBaseline(*this);
}
