/*
 * Lays out and draws one iOS-style action row: a label centred inside fixed padding, a fill that
 * shows only while pressed, and a ring that shows only with keyboard focus. The fill and the ring
 * are child items stacked below and above the label. showState toggles them and runs again
 * whenever the states, the colors or the geometry change, so their visibility follows the current
 * state.
 */
#include "controls/button_base/cupertino_action_item.h"

#include <algorithm>

#include "items/fill_item.h"
#include "items/focus_ring_item.h"
#include "items/ink_item.h"

namespace {

// Room around the label: the row is at least 45 high.
constexpr double kHorizontalPadding = 10;
constexpr double kVerticalPadding = 8;
constexpr double kMinHeight = 45;

}  // namespace

CupertinoActionItem::CupertinoActionItem()
    : pressedFill_(std::make_unique<FillItem>()),
      focusRing_(std::make_unique<FocusRingItem>()),
      minHeight_(kMinHeight) {
    pressedFill_->setParentItem(this);
    // Z -1 keeps the pressed fill under the label; the ring at Z 1 draws over it.
    pressedFill_->setZ(-1);
    pressedFill_->setVisible(false);
    focusRing_->setParentItem(this);
    focusRing_->setZ(1);
    focusRing_->setVisible(false);
    // iOS shows presses with the fill, not with a Material splash.
    ink().setVisible(false);
}

CupertinoActionItem::~CupertinoActionItem() = default;

void CupertinoActionItem::setLabel(ItemNode label) {
    label_ = label;
    // The label becomes the only layout child, or there is no child when the node is empty. Layout
    // is then redone for the new label.
    setItemChildren(ItemNode::of(this),
                    label ? std::vector<ItemNode>{label} : std::vector<ItemNode>{});
    markNeedsLayout();
}

void CupertinoActionItem::setColors(const QColor& pressed, const QColor& focusRing) {
    pressed_ = pressed;
    focusRingColor_ = focusRing;
    // The fill takes the new color at once. showState then redraws the ring, which is given its
    // color only when it is shown.
    pressedFill_->setColor(pressed);
    showState();
}

void CupertinoActionItem::setMinHeight(double height) {
    if (height != minHeight_) {
        minHeight_ = height;
        markNeedsLayout();
    }
}

void CupertinoActionItem::statesChanged() {
    showState();
}

void CupertinoActionItem::showState() {
    pressedFill_->setVisible(states().contains(WidgetState::pressed));
    const bool ring = hasKeyboardFocus();
    focusRing_->setVisible(ring);
    if (ring) {
        // The ring is placed on the item's current size each time it shows, so a resize while
        // focused reaches it through applyGeometry.
        focusRing_->inside(QRectF({}, LayoutBox::size()), {}, focusRingColor_);
    }
}

QSizeF CupertinoActionItem::performLayout(const BoxConstraints& constraints) {
    QSizeF labelSize;
    if (label_) {
        // The label may use the width left after both paddings, never below zero, and any height.
        // Example: a maxWidth of 270 lets the label be up to 250 wide.
        labelSize = label_.node->layout(BoxConstraints::loose(
            {std::max(0.0, constraints.maxWidth - 2 * kHorizontalPadding), kUnbounded}));
    }
    // The width hugs the label plus padding. The height is the label plus 16, but at least the
    // minimum height. Example: a 20-high label gives max(45, 36) = 45, which the constraints then
    // clamp.
    const QSizeF size =
        constraints.constrain({labelSize.width() + 2 * kHorizontalPadding,
                               std::max(minHeight_, labelSize.height() + 2 * kVerticalPadding)});
    if (label_) {
        // Centred in the final size, which can be larger than the label plus padding when the
        // constraints force a bigger box.
        label_.node->setOffset(
            {(size.width() - labelSize.width()) / 2, (size.height() - labelSize.height()) / 2});
    }
    return size;
}

// The intrinsic sizes use the same padding and minimum height as performLayout, so a parent's
// measurement matches what layout produces.
double CupertinoActionItem::computeMinIntrinsicWidth(double height) const {
    return (label_ ? label_.node->minIntrinsicWidth(height) : 0) + 2 * kHorizontalPadding;
}

double CupertinoActionItem::computeMaxIntrinsicWidth(double height) const {
    return (label_ ? label_.node->maxIntrinsicWidth(height) : 0) + 2 * kHorizontalPadding;
}

double CupertinoActionItem::computeMinIntrinsicHeight(double width) const {
    return std::max(minHeight_,
                    (label_ ? label_.node->minIntrinsicHeight(width) : 0) + 2 * kVerticalPadding);
}

double CupertinoActionItem::computeMaxIntrinsicHeight(double width) const {
    return std::max(minHeight_,
                    (label_ ? label_.node->maxIntrinsicHeight(width) : 0) + 2 * kVerticalPadding);
}

void CupertinoActionItem::applyGeometry() {
    ActivatableItem::applyGeometry();
    // The fill is resized to the new size after the base geometry is applied. showState then
    // redraws the ring.
    pressedFill_->setSize(LayoutBox::size());
    showState();
}
