/*
 * Builds one tab from either an app control or an icon and label stacked vertically and centred.
 * setLook and the node setters choose the shown parts through shownParts, and placeChildren
 * reparents them. Layout sizes the parts and applyGeometry stacks them and records content_ for
 * the bar's label-sized indicator. The focus ring and ink follow the tab's box and keyboard focus.
 */
#include "controls/navigation/tab_item.h"

#include <QKeyEvent>

#include "items/focus_ring_item.h"
#include "items/icon_item.h"
#include "items/ink_item.h"
#include "items/text/text_layout_item.h"
#include "style/color_opacity.h"
#include "style/state_layer.h"

TabItem::TabItem()
    : icon_(std::make_unique<IconItem>()),
      label_(std::make_unique<TextLayoutItem>()),
      focusRing_(std::make_unique<FocusRingItem>()) {
    // Only the focus ring is a child from the start; the icon and label join through
    // placeChildren.
    focusRing_->setParentItem(this);
    focusRing_->setVisible(false);
}

TabItem::~TabItem() {
    // The shown parts are detached here, before the owned icon and label are destroyed with the
    // members.
    setItemChildren(ItemNode::of(this), {});
}

void TabItem::setLook(const Look& look) {
    if (look == look_) {
        return;
    }
    look_ = look;
    icon_->setGlyph(look.icon);
    TextStyle style = look.labelStyle;
    style.color = look.color;
    label_->setText(look.text.value_or(QString()), style);
    icon_->setColor(look.color);
    // The fourth colour uses the pressed opacity as well.
    ink().setColors({scaledOpacity(look.stateLayer, StateLayerOpacity::pressed),
                     scaledOpacity(look.stateLayer, StateLayerOpacity::hover),
                     scaledOpacity(look.stateLayer, StateLayerOpacity::focus),
                     scaledOpacity(look.stateLayer, StateLayerOpacity::pressed)});
    // A new look can add or drop the icon or text, so the children are rebuilt.
    placeChildren();
    statesChanged();
    markNeedsLayout();
}

void TabItem::setIconNode(ItemNode node) {
    if (node != customIcon_) {
        customIcon_ = node;
        placeChildren();
        markNeedsLayout();
    }
}

void TabItem::setContentNode(ItemNode node) {
    if (node != contentNode_) {
        contentNode_ = node;
        placeChildren();
        markNeedsLayout();
    }
}

std::vector<ItemNode> TabItem::shownParts() const {
    if (contentNode_) {
        // An app control replaces both the icon and the text.
        return {contentNode_};
    }
    std::vector<ItemNode> parts;
    if (customIcon_) {
        parts.push_back(customIcon_);
    } else if (look_.icon) {
        parts.push_back(ItemNode::of(icon_.get()));
    }
    if (look_.text) {
        // A present but empty text still counts as a shown label.
        parts.push_back(ItemNode::of(label_.get()));
    }
    return parts;
}

void TabItem::placeChildren() {
    const std::vector<ItemNode> parts = shownParts();
    setItemChildren(ItemNode::of(this), parts);
    if (!parts.empty()) {
        // The ring is stacked above the last part so it draws over the content.
        focusRing_->stackAfter(parts.back().item);
    }
}

double TabItem::height() const {
    // An explicit height wins. Otherwise it is 64 for an icon with text, and 48 for text alone, an
    // icon alone or an app control.
    if (look_.height) {
        return *look_.height;
    }
    const bool iconAndText = !contentNode_ && (customIcon_ || look_.icon) && look_.text;
    return iconAndText ? kIconAndTextHeight : kTextHeight;
}

double TabItem::computeMinIntrinsicWidth(double) const {
    // The minimum equals the natural width, so a tab never shrinks below its widest part plus
    // padding.
    return computeMaxIntrinsicWidth(0);
}

double TabItem::computeMaxIntrinsicWidth(double) const {
    double widest = 0;
    for (const ItemNode& part : shownParts()) {
        widest = std::max(widest, part.node->maxIntrinsicWidth(kUnbounded));
    }
    return look_.labelPadding.left + widest + look_.labelPadding.right;
}

QSizeF TabItem::performLayout(const BoxConstraints& constraints) {
    const double width =
        constraints.hasTightWidth() ? constraints.maxWidth : computeMaxIntrinsicWidth(kUnbounded);
    const QSizeF box = constraints.constrain({width, height()});
    const double room =
        std::max(0.0, box.width() - look_.labelPadding.left - look_.labelPadding.right);
    for (const ItemNode& part : shownParts()) {
        // Parts may be narrower than the room but never wider.
        part.node->layout(BoxConstraints{0, room, 0, box.height()});
    }
    return box;
}

void TabItem::applyGeometry() {
    ActivatableItem::applyGeometry();
    const QSizeF box = LayoutBox::size();
    const std::vector<ItemNode> parts = shownParts();
    double total = 0;
    double widest = 0;
    for (const ItemNode& part : parts) {
        total += part.node->size().height();
        widest = std::max(widest, part.node->size().width());
    }
    // One icon margin separates two parts. A 64 box with a 24 icon and a 20 label gives a total of
    // 46 and starts at 9, so the label sits at 35.
    const bool withMargin = parts.size() > 1;
    if (withMargin) {
        total += look_.iconMargin.bottom;
    }
    double y = (box.height() - total) / 2;
    // This is the centred content block that a label-sized indicator spans.
    content_ = QRectF((box.width() - widest) / 2, y, widest, total);
    for (const ItemNode& part : parts) {
        const QSizeF size = part.node->size();
        part.node->setOffset({(box.width() - size.width()) / 2, y});
        y += size.height() + (withMargin ? look_.iconMargin.bottom : 0);
    }
    ink().setSize(box);
    // The focus ring is redrawn for the new size.
    statesChanged();
}

void TabItem::statesChanged() {
    if (hasKeyboardFocus()) {
        // The ring outlines the whole tab, with square corners.
        focusRing_->inside(QRectF(QPointF(), LayoutBox::size()), BorderRadius{}, look_.focusRing);
    } else {
        focusRing_->setVisible(false);
    }
}

bool TabItem::showsFocusRing() const {
    return focusRing_->isVisible();
}

void TabItem::keyPressEvent(QKeyEvent* event) {
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    // Only a bare Left or Right steps, and only with a step callback. The key is then consumed;
    // otherwise the base item handles it.
    if (step != 0 && onStep_ && event->modifiers() == Qt::NoModifier) {
        event->accept();
        onStep_(step);
        return;
    }
    ActivatableItem::keyPressEvent(event);
}
