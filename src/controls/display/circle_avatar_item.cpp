/*
 * Lays out and paints a circular avatar made of three layers and one content child. A circle
 * decoration and a background image sit below the content, and a foreground image sits above it;
 * each layer gets the avatar's final size. Layout clamps the parent's constraints to the diameter
 * limits and lays out the content loosely. It fills any bounded axis, wraps the content on any
 * other, and then centres the content. The intrinsic sizes use the content's maximum intrinsic
 * size clamped to the same limits.
 */
#include "controls/display/circle_avatar_item.h"

#include "items/decoration_item.h"
#include "layout/box_constraints.h"
#include "items/image/image_item.h"

namespace {

// Corner radii larger than any side: the rounded rectangle becomes a circle.
constexpr double kCircleRadius = 1.0e6;

ImageLook circleCover() {
    ImageLook look;
    // Cover fills the whole circle, cropping the picture rather than leaving gaps.
    look.fit = BoxFit::cover;
    look.borderRadius = BorderRadius{kCircleRadius, kCircleRadius, kCircleRadius, kCircleRadius};
    return look;
}

}  // namespace

CircleAvatarItem::CircleAvatarItem(QQuickItem* parent)
    : LayoutItem<LayoutBox>(parent),
      circle_(std::make_unique<DecorationItem>()),
      background_(std::make_unique<ImageItem>()),
      foreground_(std::make_unique<ImageItem>()) {
    background_->setLook(circleCover());
    foreground_->setLook(circleCover());
    // The circle and the background below the content, the foreground above it.
    circle_->setZ(-2);
    background_->setZ(-1);
    foreground_->setZ(1);
    for (QQuickItem* layer :
         {static_cast<QQuickItem*>(circle_.get()), static_cast<QQuickItem*>(background_.get()),
          static_cast<QQuickItem*>(foreground_.get())}) {
        layer->setParentItem(this);
    }
}

CircleAvatarItem::~CircleAvatarItem() = default;

void CircleAvatarItem::setDiameters(double minDiameter, double maxDiameter) {
    // Only a real change of limits schedules a layout.
    if (minDiameter_ != minDiameter || maxDiameter_ != maxDiameter) {
        minDiameter_ = minDiameter;
        maxDiameter_ = maxDiameter;
        markNeedsLayout();
    }
}

void CircleAvatarItem::setBackgroundColor(const QColor& color) {
    BoxDecoration circle;
    circle.color = color;
    circle.shape = BoxShape::circle;
    circle_->setDecoration(circle);
}

BoxConstraints CircleAvatarItem::limits() const {
    // The same diameter range bounds both width and height.
    return BoxConstraints{minDiameter_, maxDiameter_, minDiameter_, maxDiameter_};
}

QSizeF CircleAvatarItem::performLayout(const BoxConstraints& outer) {
    const BoxConstraints inner = limits().enforce(outer);
    QSizeF childSize;
    if (LayoutBox* content = firstChild()) {
        childSize = content->layout(inner.loosen());
    }
    // A bounded axis takes its full maximum; an unbounded one wraps the child within the limits.
    // Example: an inner width of 0..50 makes the avatar 50 wide even for a 20-wide child, which is
    // then placed at x 15.
    const QSizeF size(
        inner.hasBoundedWidth() ? inner.maxWidth : inner.constrainWidth(childSize.width()),
        inner.hasBoundedHeight() ? inner.maxHeight : inner.constrainHeight(childSize.height()));
    if (LayoutBox* content = firstChild()) {
        content->setOffset(QPointF((size.width() - childSize.width()) / 2,
                                   (size.height() - childSize.height()) / 2));
    }
    // Both images are laid out tight to the final size and the circle just takes that size, so all
    // three layers cover the same square.
    background_->layout(BoxConstraints::tight(size));
    foreground_->layout(BoxConstraints::tight(size));
    circle_->setSize(size);
    return size;
}

double CircleAvatarItem::computeMinIntrinsicWidth(double height) const {
    // Min and max intrinsic sizes are equal: the content's max intrinsic size clamped to the
    // diameter range. With no content, 0 is clamped, which gives the lower limit.
    return computeMaxIntrinsicWidth(height);
}

double CircleAvatarItem::computeMaxIntrinsicWidth(double height) const {
    const double child = firstChild() ? firstChild()->maxIntrinsicWidth(height) : 0;
    return limits().constrainWidth(child);
}

double CircleAvatarItem::computeMinIntrinsicHeight(double width) const {
    return computeMaxIntrinsicHeight(width);
}

double CircleAvatarItem::computeMaxIntrinsicHeight(double width) const {
    const double child = firstChild() ? firstChild()->maxIntrinsicHeight(width) : 0;
    return limits().constrainHeight(child);
}
