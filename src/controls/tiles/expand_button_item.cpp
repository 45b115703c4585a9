/*
 * Builds the round expand button of an expansion panel: a 24 chevron centred in a 48 square, a
 * circular ink layer of radius 24, and a focus ring that shows only while the button has keyboard
 * focus. setColors sets the icon, state-layer and ring colours and then reapplies the focus state.
 * setTurn rotates the chevron from 0 to 180 degrees.
 */
#include "controls/tiles/expand_button_item.h"

#include "items/decoration_item.h"
#include "items/focus_ring_item.h"
#include "items/icon_item.h"
#include "items/ink_item.h"
#include "style/color_opacity.h"
#include "style/icons.h"
#include "style/state_layer.h"

namespace {

constexpr double kHoverOpacity = StateLayerOpacity::hover;
constexpr double kPressedOpacity = StateLayerOpacity::pressed;

}  // namespace

ExpandButtonItem::ExpandButtonItem()
    : icon_(std::make_unique<IconItem>()), focusRing_(std::make_unique<FocusRingItem>()) {
    icon_->setParentItem(this);
    insertChild(icon_.get());
    icon_->setGlyph(parseIcon(QStringLiteral("expand_more")));
    icon_->setIconSize(kIconSize);
    focusRing_->setParentItem(this);
    ink().setRadius(kSize / 2);
}

ExpandButtonItem::~ExpandButtonItem() = default;

void ExpandButtonItem::setColors(const QColor& icon, const QColor& stateLayer,
                                 const QColor& focusRing) {
    icon_->setColor(icon);
    // All four state colours come from one base colour: the second at hover opacity, the other
    // three at pressed opacity.
    ink().setColors(
        {scaledOpacity(stateLayer, kPressedOpacity), scaledOpacity(stateLayer, kHoverOpacity),
         scaledOpacity(stateLayer, kPressedOpacity), scaledOpacity(stateLayer, kPressedOpacity)});
    focusRingColor_ = focusRing;
    // Reapplies the ring, so a new ring colour shows at once while the button is focused.
    statesChanged();
}

void ExpandButtonItem::setTurn(double fraction) {
    icon_->setRotation(180 * fraction);
}

bool ExpandButtonItem::showsFocusRing() const {
    return focusRing_->isVisible();
}

void ExpandButtonItem::statesChanged() {
    if (hasKeyboardFocus()) {
        focusRing_->surroundRound(QRectF(0, 0, kSize, kSize), focusRingColor_,
                                  -FocusRingItem::lineWidth);
    } else {
        focusRing_->setVisible(false);
    }
}

QSizeF ExpandButtonItem::performLayout(const BoxConstraints& constraints) {
    icon_->layout(BoxConstraints::tight({kIconSize, kIconSize}));
    // (48 - 24) / 2 = 12 on each side centres the icon.
    const double inset = (kSize - kIconSize) / 2;
    icon_->setOffset({inset, inset});
    return constraints.constrain({kSize, kSize});
}

void ExpandButtonItem::applyGeometry() {
    ActivatableItem::applyGeometry();
    // The ink covers the whole square once the base geometry has been applied.
    ink().setSize({kSize, kSize});
}
