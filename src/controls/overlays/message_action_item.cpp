/*
 * Sizes, places and paints one message action. setLabel stores the label and its measures and
 * makes the label the item's only child. performLayout centres the label inside its padding and
 * the minimum size. showState sets the ink's colors from the state layers of color_, and shows the
 * focus ring only under keyboard focus. showState runs after setColor, after every change of
 * states and after each geometry pass, because the ring is drawn around the item's current size.
 */
#include "controls/overlays/message_action_item.h"

#include <algorithm>

#include "items/focus_ring_item.h"
#include "items/ink_item.h"
#include "items/state_ink.h"
#include "style/state_layer.h"

// The ring is owned here but parented to this item. It lies above the ink and label (z 1) and
// stays hidden until keyboard focus.
MessageActionItem::MessageActionItem() : focusRing_(std::make_unique<FocusRingItem>()) {
    focusRing_->setParentItem(this);
    focusRing_->setZ(1);
    focusRing_->setVisible(false);
}

MessageActionItem::~MessageActionItem() = default;

void MessageActionItem::setLabel(ItemNode label, QSizeF minSize, double horizontalPadding,
                                 double radius) {
    label_ = label;
    minSize_ = minSize;
    padding_ = horizontalPadding;
    radius_ = radius;
    ink().setRadius(radius);
    // Without a label, the item is left with no children.
    setItemChildren(ItemNode::of(this),
                    label ? std::vector<ItemNode>{label} : std::vector<ItemNode>{});
    markNeedsLayout();
}

void MessageActionItem::setColor(const QColor& color) {
    color_ = color;
    showState();
}

void MessageActionItem::statesChanged() {
    showState();
}

void MessageActionItem::showState() {
    ink().setColors(stateInkColors(states(), [this](WidgetStates states) {
        return stateLayerOverlay(states, color_, color_, color_);
    }));
    const bool ring = hasKeyboardFocus();
    focusRing_->setVisible(ring);
    if (ring) {
        const double r = radius_;
        // The ring is 2 wide, around the whole box, with the same corner radius as the ink.
        focusRing_->surround(QRectF({}, LayoutBox::size()), BorderRadius{r, r, r, r}, color_, 2);
    }
}

QSizeF MessageActionItem::performLayout(const BoxConstraints& constraints) {
    QSizeF label;
    if (label_) {
        // The label gets the width left after both paddings, never below zero: a max width of 100
        // with padding 12 leaves 76.
        label = label_.node->layout(BoxConstraints::loose(
            {std::max(0.0, constraints.maxWidth - 2 * padding_), constraints.maxHeight}));
    }
    // With padding 12 and a minimum of 64 × 36, a 40-wide label gives 64 wide (40 + 24 = 64). A
    // 60-wide label gives 84. The constraints then clamp either result.
    const QSizeF size =
        constraints.constrain({std::max(minSize_.width(), label.width() + 2 * padding_),
                               std::max(minSize_.height(), label.height())});
    if (label_) {
        // The label is centred in the final size, so any room the minimum size adds is split
        // evenly on both sides.
        label_.node->setOffset(
            {(size.width() - label.width()) / 2, (size.height() - label.height()) / 2});
    }
    return size;
}

double MessageActionItem::computeMaxIntrinsicWidth(double height) const {
    return std::max(minSize_.width(),
                    (label_ ? label_.node->maxIntrinsicWidth(height) : 0) + 2 * padding_);
}

double MessageActionItem::computeMinIntrinsicWidth(double height) const {
    // Min and max intrinsic widths match, so the action never offers to be narrower than its
    // padded label.
    return computeMaxIntrinsicWidth(height);
}

void MessageActionItem::applyGeometry() {
    ActivatableItem::applyGeometry();
    // The ring's rect follows the new size, so the state is shown again after each geometry pass.
    showState();
}
