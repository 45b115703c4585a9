/*
 * Animates a fraction between 0 and 1 over kDurationMs. Each change shows or hides the content,
 * tells the listener and asks for a new layout. Layout gives the content its full height and
 * reports only that fraction of it, and clipping hides the rest.
 */
#include "controls/tiles/reveal_item.h"

#include <chrono>

RevealItem::RevealItem(AnimationClock* clock)
    : fraction_(std::make_unique<AnimatedValue<double>>(
          0.0, [this](const double& value) { fractionChanged(value); },
          AnimatedValue<double>::Lerp{}, clock)) {
    // Clipping keeps the part of the child below the reported height from drawing over what
    // follows.
    setClip(true);
    fraction_->animator().setDetails(ImplicitAnimationDetails{
        std::chrono::milliseconds(kDurationMs), QEasingCurve(QEasingCurve::InOutCubic)});
}

RevealItem::~RevealItem() {
    // Detaches the child only while it is still parented here, leaving an item already moved
    // elsewhere alone.
    if (content_ && content_.item->parentItem() == this) {
        content_.item->setParentItem(nullptr);
    }
}

void RevealItem::setContent(ItemNode content) {
    if (content == content_) {
        return;
    }
    content_ = content;
    setItemChildren(ItemNode::of(this),
                    content ? std::vector<ItemNode>{content} : std::vector<ItemNode>{});
    if (content_) {
        // A new child starts hidden while shut, so focus cannot reach it until the reveal opens.
        content_.item->setVisible(fraction() > 0);
    }
    markNeedsLayout();
}

void RevealItem::setOpen(bool open, bool animate) {
    open_ = open;
    const double target = open ? 1.0 : 0.0;
    if (animate) {
        fraction_->setTarget(target);
    } else {
        fraction_->jumpTo(target);
    }
}

double RevealItem::fraction() const {
    return fraction_->value();
}

void RevealItem::setOnFraction(std::function<void(double)> onFraction) {
    onFraction_ = std::move(onFraction);
    // The listener is called once at once with the current fraction, so an expand icon matches
    // before any movement.
    if (onFraction_) {
        onFraction_(fraction());
    }
}

void RevealItem::fractionChanged(double fraction) {
    if (content_) {
        content_.item->setVisible(fraction > 0);
    }
    if (onFraction_) {
        onFraction_(fraction);
    }
    markNeedsLayout();
}

QSizeF RevealItem::performLayout(const BoxConstraints& constraints) {
    if (!content_) {
        return constraints.constrain({0, 0});
    }
    // Only the width bounds are copied from the parent, so the child is measured at its own height
    // rather than the reveal's.
    BoxConstraints child;
    child.minWidth = constraints.minWidth;
    child.maxWidth = constraints.maxWidth;
    const QSizeF size = content_.node->layout(child);
    content_.node->setOffset({0, 0});
    // For example, a 120-high child at fraction 0.25 reports a height of 30.
    return constraints.constrain({size.width(), size.height() * fraction()});
}

double RevealItem::computeMinIntrinsicWidth(double height) const {
    return content_ ? content_.node->minIntrinsicWidth(height) : 0;
}

double RevealItem::computeMaxIntrinsicWidth(double height) const {
    return content_ ? content_.node->maxIntrinsicWidth(height) : 0;
}

// Intrinsic heights scale with the fraction as layout does, while widths do not, so the width
// stays the same while opening.
double RevealItem::computeMinIntrinsicHeight(double width) const {
    return content_ ? content_.node->minIntrinsicHeight(width) * fraction() : 0;
}

double RevealItem::computeMaxIntrinsicHeight(double width) const {
    return content_ ? content_.node->maxIntrinsicHeight(width) * fraction() : 0;
}
