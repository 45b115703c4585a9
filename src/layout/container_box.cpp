/*
 * Computes a box's geometry from the outside in. The parent's constraints lose the margin, are
 * fixed to any set width and height, then lose the padding before they reach the child. Without an
 * alignment the child gets the content constraints unchanged. With one, it gets them loosened and
 * is placed inside a content area that fills the bounded axes. The decorated rectangle of each
 * layout is kept in decorationRect_. Intrinsic sizes return a fixed extent plus the margin, or
 * else the child's extent plus margin and padding.
 */
#include "layout/container_box.h"

#include <algorithm>

#include "layout/child_baseline.h"

namespace {

double horizontal(const QMarginsF& m) { return m.left() + m.right(); }
double vertical(const QMarginsF& m) { return m.top() + m.bottom(); }

// The given extents as limits, inside the limits a parent already set.
BoxConstraints sizedWithin(const BoxConstraints& constraints, std::optional<double> width,
                           std::optional<double> height) {
    // Fixed extents are clamped into the parent's limits first, so a width of 300 under a maximum
    // of 200 gives a tight 200.
    BoxConstraints result = constraints;
    if (width) {
        result.minWidth = result.maxWidth = constraints.constrainWidth(*width);
    }
    if (height) {
        result.minHeight = result.maxHeight = constraints.constrainHeight(*height);
    }
    return result;
}

}  // namespace

void ContainerBox::setSettings(const ContainerSettings& settings) {
    updateSetting(settings_, settings);
}

QSizeF ContainerBox::performLayout(const BoxConstraints& constraints) {
    // Example: max width 200 with margins of 10 per side leaves 180. A width of 100 makes the
    // decorated area tight at 100. Padding of 5 per side leaves a content width of 90, and the
    // child's x offset is 10 + 5 = 15.
    const BoxConstraints outer = constraints.deflate(settings_.margin);
    const BoxConstraints decorated = sizedWithin(outer, settings_.width, settings_.height);
    const BoxConstraints content = decorated.deflate(settings_.padding);
    LayoutBox* child = firstChild();
    QSizeF contentSize;
    if (child == nullptr) {
        // An empty box fills what it may; on an unbounded axis it has nothing to show.
        contentSize = {content.hasBoundedWidth() ? content.maxWidth : 0,
                       content.hasBoundedHeight() ? content.maxHeight : 0};
        // On an unbounded axis the 0 is raised to the content minimum, if there is one.
        contentSize = content.constrain(contentSize);
    } else if (settings_.alignment) {
        // The child is loosened so it may be smaller than the content area, which leaves the
        // alignment room to place it.
        const QSizeF childSize = child->layout(content.loosen());
        contentSize = content.constrain(
            {content.hasBoundedWidth() ? content.maxWidth : childSize.width(),
             content.hasBoundedHeight() ? content.maxHeight : childSize.height()});
        const QPointF at =
            settings_.alignment->offsetWithin(contentSize, childSize, settings_.textDirection);
        // The alignment offset is relative to the content area, so margin and padding are added to
        // express it in this box's coordinates.
        child->setOffset({settings_.margin.left() + settings_.padding.left() + at.x(),
                          settings_.margin.top() + settings_.padding.top() + at.y()});
    } else {
        contentSize = child->layout(content);
        child->setOffset({settings_.margin.left() + settings_.padding.left(),
                          settings_.margin.top() + settings_.padding.top()});
    }
    // Padding is added back and the result is clamped to the decorated limits, so a fixed width
    // holds even when the content came out smaller.
    const QSizeF decoratedSize = decorated.constrain(
        {contentSize.width() + horizontal(settings_.padding),
         contentSize.height() + vertical(settings_.padding)});
    // The decorated area starts at the margin's top-left corner.
    decorationRect_ = QRectF(QPointF(settings_.margin.left(), settings_.margin.top()), decoratedSize);
    return constraints.constrain({decoratedSize.width() + horizontal(settings_.margin),
                                  decoratedSize.height() + vertical(settings_.margin)});
}

double ContainerBox::intrinsic(bool isWidth, bool maximum, double other) const {
    const QMarginsF& m = settings_.margin;
    const QMarginsF& p = settings_.padding;
    const double along = isWidth ? horizontal(m) + horizontal(p) : vertical(m) + vertical(p);
    const std::optional<double> fixed = isWidth ? settings_.width : settings_.height;
    if (fixed) {
        // A fixed extent already includes the padding, so only the margin is added.
        return *fixed + (isWidth ? horizontal(m) : vertical(m));
    }
    const LayoutBox* child = firstChild();
    if (child == nullptr) {
        return along;
    }
    const double across = isWidth ? vertical(m) + vertical(p) : horizontal(m) + horizontal(p);
    // On the other axis the child gets that extent minus margin and padding, never below zero; an
    // unbounded input stays unbounded.
    const double rest = other < kUnbounded ? std::max(0.0, other - across) : kUnbounded;
    double extent = 0;
    if (isWidth) {
        extent = maximum ? child->maxIntrinsicWidth(rest) : child->minIntrinsicWidth(rest);
    } else {
        extent = maximum ? child->maxIntrinsicHeight(rest) : child->minIntrinsicHeight(rest);
    }
    return extent + along;
}

double ContainerBox::computeMinIntrinsicWidth(double height) const {
    return intrinsic(true, false, height);
}
double ContainerBox::computeMaxIntrinsicWidth(double height) const {
    return intrinsic(true, true, height);
}
double ContainerBox::computeMinIntrinsicHeight(double width) const {
    return intrinsic(false, false, width);
}
double ContainerBox::computeMaxIntrinsicHeight(double width) const {
    return intrinsic(false, true, width);
}

std::optional<double> ContainerBox::computeBaseline() const {
    return firstChildBaseline(*this);
}
