/*
 * Implements a menu's surface: a background decoration behind a clipping viewport that holds the
 * entries, stacked downward inside the look's padding. Layout sets the width from the widest
 * entry, gives every entry exactly the inner width, and keeps a scroll offset clamped to the
 * overflowing content. setScroll and the wheel shift the entries inside the viewport. The keys
 * move focus between entries through firstFocusable and scroll the focused entry into view; Left
 * and Right go to the side-key callback. setCascade and setDirection only store values that
 * menuPlaceOf and the key handler read.
 */
#include "controls/menus/menu_panel_item.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "controls/menus/menu_cascade.h"
#include "controls/menus/menu_place.h"
#include "items/decoration_item.h"

MenuPanelItem::MenuPanelItem()
    : background_(std::make_unique<DecorationItem>()), viewport_(std::make_unique<QQuickItem>()) {
    background_->setParentItem(this);
    // z -1 keeps the background behind the viewport and its entries.
    background_->setZ(-1);
    viewport_->setParentItem(this);
    viewport_->setClip(true);
    // Presses between the entries stay on the menu rather than closing it.
    setAcceptedMouseButtons(Qt::AllButtons);
}

MenuPanelItem::~MenuPanelItem() = default;

void MenuPanelItem::setLook(const MenuSurfaceLook& look) {
    background_->setDecoration(look.decoration);
    updateSetting(look_, look);
}

void MenuPanelItem::setWidth(const MenuPanelWidth& width) {
    updateSetting(width_, width);
}

void MenuPanelItem::setEntries(const std::vector<ItemNode>& entries) {
    entries_ = entries;
    // The entries are parented under the viewport rather than the panel, so its clip cuts them off
    // as they scroll.
    setItemChildren(ItemNode{viewport_.get(), this}, entries);
    markNeedsLayout();
}

void MenuPanelItem::setCascade(MenuCascade* cascade, int depth) {
    cascade_ = cascade;
    depth_ = depth;
}

// The widest entry plus the side padding is raised to min, rounded up to step and capped at max.
// For example, 150 wide with 8 on each side gives 166, and a step of 56 rounds that to 168.
double MenuPanelItem::contentWidth() const {
    double widest = 0;
    for (const ItemNode& entry : entries_) {
        widest = std::max(widest, entry.node->maxIntrinsicWidth(kUnbounded));
    }
    double width = std::max(width_.min, widest + look_.padding.left + look_.padding.right);
    if (width_.step > 0) {
        width = std::ceil(width / width_.step) * width_.step;
    }
    return std::min(width, width_.max);
}

QSizeF MenuPanelItem::performLayout(const BoxConstraints& constraints) {
    const double width = constraints.constrainWidth(contentWidth());
    const double inner = std::max(0.0, width - look_.padding.left - look_.padding.right);
    double y = look_.padding.top;
    std::vector<double> tops;
    for (const ItemNode& entry : entries_) {
        tops.push_back(y);
        // Every entry is held to exactly the inner width with an unbounded height. Its top is
        // recorded before its height is added.
        y += entry.node->layout(BoxConstraints{inner, inner, 0, kUnbounded}).height();
    }
    contentHeight_ = y + look_.padding.bottom;
    const QSizeF size = constraints.constrain({width, contentHeight_});
    // The scroll is clamped again on each layout, so content that shrank or a panel that grew
    // leaves no gap. With content 300 high and a panel 200 high, the scroll stays between 0 and
    // 100.
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, contentHeight_ - size.height()));
    for (size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].node->setOffset({look_.padding.left, tops[i] - scroll_});
    }
    return size;
}

double MenuPanelItem::computeMinIntrinsicWidth(double) const {
    return contentWidth();
}

double MenuPanelItem::computeMaxIntrinsicWidth(double) const {
    return contentWidth();
}

double MenuPanelItem::computeMinIntrinsicHeight(double width) const {
    return computeMaxIntrinsicHeight(width);
}

double MenuPanelItem::computeMaxIntrinsicHeight(double width) const {
    const double inner = std::max(0.0, width - look_.padding.left - look_.padding.right);
    double height = look_.padding.top + look_.padding.bottom;
    for (const ItemNode& entry : entries_) {
        height += entry.node->maxIntrinsicHeight(inner);
    }
    return height;
}

void MenuPanelItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    // The viewport covers the whole panel, padding included, so entries are clipped at the
    // surface's edge.
    background_->setSize(LayoutBox::size());
    viewport_->setSize(LayoutBox::size());
}

// Moves the entries by the difference instead of laying them out again; nothing happens when the
// clamped value is unchanged.
void MenuPanelItem::setScroll(double scroll) {
    const double limit = std::max(0.0, contentHeight_ - LayoutBox::size().height());
    scroll = std::clamp(scroll, 0.0, limit);
    if (scroll == scroll_) {
        return;
    }
    const double shift = scroll_ - scroll;
    scroll_ = scroll;
    for (const ItemNode& entry : entries_) {
        entry.node->setOffset(entry.node->offset() + QPointF(0, shift));
    }
}

// Scrolls as little as needed to bring the entry holding `focused` inside the padded visible band.
// For example, with a panel 200 high, padding 8, scroll 0 and an entry spanning 250 to 298, the
// scroll becomes 298-200+8=106.
void MenuPanelItem::revealFocused(QQuickItem* focused) {
    for (const ItemNode& entry : entries_) {
        if (entry.item == focused || entry.item->isAncestorOf(focused)) {
            const double top = entry.node->offset().y() + scroll_;
            const double bottom = top + entry.node->size().height();
            const double visible = LayoutBox::size().height();
            if (top - scroll_ < look_.padding.top) {
                setScroll(top - look_.padding.top);
            } else if (bottom - scroll_ > visible - look_.padding.bottom) {
                setScroll(bottom - visible + look_.padding.bottom);
            }
            return;
        }
    }
}

bool MenuPanelItem::focusEnd(bool first) {
    // any_of stops at the first entry that holds something focusable; entries with nothing
    // focusable are skipped.
    const auto focusEntry = [this](const ItemNode& entry) {
        QQuickItem* target = firstFocusable(entry.item);
        if (target != nullptr) {
            target->forceActiveFocus(Qt::TabFocusReason);
            revealFocused(target);
        }
        return target != nullptr;
    };
    if (first) {
        return std::any_of(entries_.begin(), entries_.end(), focusEntry);
    }
    return std::any_of(entries_.rbegin(), entries_.rend(), focusEntry);
}

bool MenuPanelItem::moveFocus(int step) {
    QQuickItem* focused = window() != nullptr ? window()->activeFocusItem() : nullptr;
    const int count = static_cast<int>(entries_.size());
    int current = -1;
    for (int i = 0; i < count; ++i) {
        if (focused != nullptr &&
            (entries_[i].item == focused || entries_[i].item->isAncestorOf(focused))) {
            current = i;
            break;
        }
    }
    if (current < 0) {
        // When nothing in the panel has focus, Down goes to the first entry and Up to the last.
        return focusEnd(step > 0);
    }
    for (int n = 1; n < count; ++n) {
        // This wraps both ways: with 5 entries, current 0 and step -1, n 1 gives ((-1)%5+5)%5=4.
        // The loop stops before it comes back to the current entry, so with one focusable entry
        // the result is false.
        const int index = ((current + step * n) % count + count) % count;
        if (QQuickItem* target = firstFocusable(entries_[index].item)) {
            target->forceActiveFocus(Qt::TabFocusReason);
            revealFocused(target);
            return true;
        }
    }
    return false;
}

void MenuPanelItem::keyPressEvent(QKeyEvent* event) {
    // With Control, Alt or Meta held, the key is ignored, so it passes on to the item's parents.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    bool handled = false;
    switch (event->key()) {
        case Qt::Key_Down:
            handled = moveFocus(1);
            break;
        case Qt::Key_Up:
            handled = moveFocus(-1);
            break;
        case Qt::Key_Home:
            handled = focusEnd(true);
            break;
        case Qt::Key_End:
            handled = focusEnd(false);
            break;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const bool rtl = direction_ == TextDirection::RightToLeft;
            // Right is +1 and Left is -1; right-to-left swaps them.
            const int step = (event->key() == Qt::Key_Right) != rtl ? 1 : -1;
            handled = onSideKey_ && onSideKey_(step);
            break;
        }
        default:
            break;
    }
    // Unhandled keys, such as a side key with no callback, are ignored so that they propagate.
    event->setAccepted(handled);
}

void MenuPanelItem::wheelEvent(QWheelEvent* event) {
    const double before = scroll_;
    const QPoint pixels = event->pixelDelta();
    // A mouse notch is 120 eighths of a degree; it moves the list by one entry's height.
    const double delta = !pixels.isNull() ? pixels.y() : event->angleDelta().y() / 120.0 * 48;
    setScroll(scroll_ - delta);
    // The event is accepted whenever the panel overflows, even at an end of the scroll, so the
    // wheel does not pass to whatever lies behind; a panel that fits passes it on.
    event->setAccepted(scroll_ != before || contentHeight_ > LayoutBox::size().height());
}
