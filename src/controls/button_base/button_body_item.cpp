/*
 * Draws and lays out a button body. Every state change runs refreshLook, which resolves a
 * ButtonLook through the resolver and then the adjuster, gives the ink its per-state overlays,
 * sets opacity and cursor, and calls applyShape to redraw the background and focus ring. Layout is
 * marked dirty only when padding, minimum size or alignment change; geometry changes reapply the
 * shape, since corner radii depend on size. The content's layout node and item are tracked
 * together, the item stacked above the ink and the background below it.
 */
#include "controls/button_base/button_body_item.h"

#include <algorithm>

#include "items/accessible_role.h"
#include "items/decoration_item.h"
#include "items/focus_ring_item.h"
#include "items/ink_item.h"
#include "layout/child_baseline.h"
#include "painting/material_elevation.h"
#include "style/elevation_tint.h"
#include "style/insets_margins.h"

namespace {

constexpr double kFocusRingGap = 2;

// The corner radius of a shape on a box of `size`.
BorderRadius cornerRadii(const OutlinedBorder& shape, QSizeF size) {
    // Stadiums and circles round each corner by half the shorter side: a 100 by 40 box gives 20;
    // other shapes keep their own radii.
    switch (shape.kind) {
        case OutlinedShapeKind::stadium:
        case OutlinedShapeKind::circle: {
            const double half = std::min(size.width(), size.height()) / 2;
            return {half, half, half, half};
        }
        default:
            return shape.radius;
    }
}

}  // namespace

ButtonBodyItem::ButtonBodyItem()
    : background_(std::make_unique<DecorationItem>()),
      focusRing_(std::make_unique<FocusRingItem>()) {
    background_->setParentItem(this);
    // The background sits under the ink, so the state overlays tint over its fill.
    background_->stackBefore(&ink());
    focusRing_->setParentItem(this);
    // Resolving here gives look_ and the ink colors a value before the first layout.
    refreshLook();
}

ButtonBodyItem::~ButtonBodyItem() = default;

void ButtonBodyItem::setResolver(ButtonStyleResolver resolver, LookAdjuster adjuster) {
    resolver_ = std::move(resolver);
    adjuster_ = std::move(adjuster);
    refreshLook();
}

void ButtonBodyItem::setSelected(bool selected) {
    setState(WidgetState::selected, selected);
}

void ButtonBodyItem::setOnLookChanged(std::function<void(const ButtonLook&)> onLookChanged) {
    onLookChanged_ = std::move(onLookChanged);
    // A new listener is called at once with the current look.
    if (onLookChanged_) {
        onLookChanged_(look_);
    }
}

void ButtonBodyItem::setContent(ItemNode content) {
    LayoutBox* current = firstChild();
    if (current == content.node && content_ == content.item) {
        return;
    }
    if (current != nullptr) {
        removeChild(current);
    }
    // The old item is detached only while it is still parented here.
    if (content_ != nullptr && content_->parentItem() == this) {
        content_->setParentItem(nullptr);
    }
    content_ = content.item;
    if (content) {
        insertChild(content.node);
        content.item->setParentItem(this);
        content.item->stackAfter(&ink());
    }
    markNeedsLayout();
}

void ButtonBodyItem::setAccessibleName(const QString& name) {
    setAccessibleRole(*this, QAccessible::Button, name);
}

bool ButtonBodyItem::showsFocusRing() const {
    return focusRing_->isVisible();
}

void ButtonBodyItem::statesChanged() {
    refreshLook();
}

TextStyle ButtonBodyItem::childTextStyle(bool disabled) const {
    WidgetStates resting;
    // Only selection is kept from the current states; hover, focus and press are dropped, so a
    // child's text does not change with them.
    resting.set(WidgetState::selected, states().contains(WidgetState::selected));
    resting.set(WidgetState::disabled, disabled);
    return labelTextStyle(lookFor(resting));
}

ButtonLook ButtonBodyItem::lookFor(WidgetStates states) const {
    ButtonLook look = resolver_.resolve(states);
    if (adjuster_) {
        // The adjuster runs after the resolver for every state set asked for, including the probes
        // in refreshLook.
        adjuster_(look, states);
    }
    return look;
}

void ButtonBodyItem::refreshLook() {
    const ButtonLook previous = look_;
    look_ = lookFor(states());
    // The ink shows each state's overlay, whatever state the button is in now.
    const auto overlayWith = [this](WidgetState state) {
        WidgetStates withState = states();
        withState.set(state);
        return lookFor(withState).overlay;
    };
    const QColor pressed = overlayWith(WidgetState::pressed);
    // The pressed overlay fills both the first and the last slot.
    ink().setColors(
        {pressed, overlayWith(WidgetState::hovered), overlayWith(WidgetState::focused), pressed});
    // The whole body takes the look's pressedOpacity only while pressed.
    setOpacity(states().contains(WidgetState::pressed) ? look_.pressedOpacity : 1.0);
    if (look_.padding != previous.padding || look_.minimumSize != previous.minimumSize ||
        look_.alignment != previous.alignment) {
        markNeedsLayout();
    }
    setClickCursor(look_.cursor ? std::optional<Qt::CursorShape>(toQtCursorShape(*look_.cursor))
                                : std::nullopt);
    applyShape();
    // Listeners hear only of a look that differs from the previous one.
    if (onLookChanged_ && !(look_ == previous)) {
        onLookChanged_(look_);
    }
}

void ButtonBodyItem::applyShape() {
    const QSizeF box(width(), height());
    BoxDecoration decoration;
    // A fully transparent background adds no fill; a visible one is tinted for the look's
    // elevation.
    if (look_.background.alpha() > 0) {
        decoration.color = applySurfaceTint(look_.background, look_.surfaceTint, look_.elevation);
    }
    if (look_.side && look_.side->width > 0) {
        decoration.border = Border::all(*look_.side);
    }
    decoration.shadows = elevationShadows(look_.elevation, look_.shadow);
    const BorderRadius radii = cornerRadii(look_.shape, box);
    // A circle is drawn as a circle shape, without radii; the radii still shape the ink and the
    // focus ring.
    if (look_.shape.kind == OutlinedShapeKind::circle) {
        decoration.shape = BoxShape::circle;
    } else {
        decoration.borderRadius = radii;
    }
    const bool visible = decoration.color || decoration.border || !decoration.shadows.empty();
    background_->setDecoration(visible ? std::optional<BoxDecoration>(decoration) : std::nullopt);
    background_->setSize(box);
    ink().setSize(box);
    ink().setRadius(radii.topLeft);

    if (hasKeyboardFocus()) {
        focusRing_->surround(QRectF({}, box), radii, look_.focusRing, kFocusRingGap);
    } else {
        focusRing_->setVisible(false);
    }
}

QSizeF ButtonBodyItem::performLayout(const BoxConstraints& constraints) {
    const QMarginsF padding = toMargins(look_.padding);
    const QSizeF padded(padding.left() + padding.right(), padding.top() + padding.bottom());
    QSizeF childSize;
    LayoutBox* child = firstChild();
    if (child != nullptr) {
        // The child is offered the constraints less the padding, loosened so it may be smaller: a
        // 60 by 20 child with 24 at either side and a 0 by 40 minimum makes the body want 108 by
        // 40.
        childSize = child->layout(constraints.deflate(padding).loosen());
    }
    const QSizeF wanted(std::max(look_.minimumSize.width(), childSize.width() + padded.width()),
                        std::max(look_.minimumSize.height(), childSize.height() + padded.height()));
    const QSizeF size = constraints.constrain(wanted);
    if (child != nullptr) {
        // The inner box is floored at zero when the constraints leave less room than the padding.
        const QSizeF inner(std::max(0.0, size.width() - padded.width()),
                           std::max(0.0, size.height() - padded.height()));
        child->setOffset(
            QPointF(padding.left(), padding.top()) +
            look_.alignment.offsetWithin(inner, childSize, TextDirection::LeftToRight));
    }
    return size;
}

// Follows performLayout's rule, the larger of the minimum size and the content plus padding; the
// other axis's size reaches the child unreduced by padding.
double ButtonBodyItem::intrinsic(bool horizontal, bool maximum, double other) const {
    const LayoutBox* child = firstChild();
    const EdgeInsets& padding = look_.padding;
    if (horizontal) {
        const double content =
            child ? (maximum ? child->maxIntrinsicWidth(other) : child->minIntrinsicWidth(other))
                  : 0;
        return std::max(look_.minimumSize.width(), content + padding.left + padding.right);
    }
    const double content =
        child ? (maximum ? child->maxIntrinsicHeight(other) : child->minIntrinsicHeight(other)) : 0;
    return std::max(look_.minimumSize.height(), content + padding.top + padding.bottom);
}

double ButtonBodyItem::computeMinIntrinsicWidth(double height) const {
    return intrinsic(true, false, height);
}

double ButtonBodyItem::computeMaxIntrinsicWidth(double height) const {
    return intrinsic(true, true, height);
}

double ButtonBodyItem::computeMinIntrinsicHeight(double width) const {
    return intrinsic(false, false, width);
}

double ButtonBodyItem::computeMaxIntrinsicHeight(double width) const {
    return intrinsic(false, true, width);
}

std::optional<double> ButtonBodyItem::computeBaseline() const {
    return firstChildBaseline(*this);
}

void ButtonBodyItem::applyGeometry() {
    // The shape is reapplied after the base geometry, since its size and radii follow the box.
    PressableItem<LayoutBox>::applyGeometry();
    applyShape();
}
