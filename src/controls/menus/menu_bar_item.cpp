/*
 * Lays out the bar's entries in one row on a decorated background and handles keyboard moves along
 * it. setEntries makes the entries this item's children; layout and the intrinsic sizes sum the
 * entry widths and take the tallest height, plus the look's padding. The bar owns the menu cascade
 * and registers a bar step with it, so Left and Right inside an open first-level menu move to a
 * neighbouring entry and open its menu. keyPressEvent handles the same keys when focus is on the
 * bar itself, through step.
 */
#include "controls/menus/menu_bar_item.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <algorithm>

#include "controls/menus/menu_place.h"
#include "items/decoration_item.h"

MenuBarItem::MenuBarItem() : background_(std::make_unique<DecorationItem>()) {
    background_->setParentItem(this);
    background_->setZ(-1);
    // Left and Right in a first menu go along the bar: from the entry whose menu is open.
    cascade_.setBarStep([this](int by) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            MenuOpener* opener = cascade_.openerOf(firstFocusable(entries_[i].item));
            if (opener != nullptr && cascade_.isOpen(opener)) {
                return step(static_cast<int>(i), by, true);
            }
        }
        return false;
    });
}

MenuBarItem::~MenuBarItem() {
    // The step lambda captures this, and the cascade member outlives this body, so the step is
    // cleared before the bar goes.
    cascade_.setBarStep({});
}

void MenuBarItem::setLook(const MenuSurfaceLook& look) {
    background_->setDecoration(look.decoration);
    updateSetting(look_, look);
}

void MenuBarItem::setEntries(const std::vector<ItemNode>& entries) {
    entries_ = entries;
    setItemChildren(ItemNode::of(this), entries);
    markNeedsLayout();
}

void MenuBarItem::setDirection(TextDirection direction) {
    updateSetting(direction_, direction);
}

QSizeF MenuBarItem::performLayout(const BoxConstraints& constraints) {
    double width = 0;
    double height = 0;
    for (const ItemNode& entry : entries_) {
        // Each entry is laid out at its natural width, limited only in height.
        const QSizeF size =
            entry.node->layout(BoxConstraints::loose({kUnbounded, constraints.maxHeight}));
        width += size.width();
        height = std::max(height, size.height());
    }
    const EdgeInsets& padding = look_.padding;
    const QSizeF size = constraints.constrain(
        {width + padding.left + padding.right, height + padding.top + padding.bottom});
    const bool rtl = direction_ == TextDirection::RightToLeft;
    // Right to left starts at the right padding edge and walks leftwards, placing each entry by
    // its right edge. For example, width 300, no padding and entries 100 and 80 wide give offsets
    // 200 and 120.
    double x = rtl ? size.width() - padding.right : padding.left;
    for (const ItemNode& entry : entries_) {
        const QSizeF entrySize = entry.node->size();
        // Entries are centered vertically within the tallest entry's height.
        const double y = padding.top + (height - entrySize.height()) / 2;
        entry.node->setOffset({rtl ? x - entrySize.width() : x, y});
        x += rtl ? -entrySize.width() : entrySize.width();
    }
    return size;
}

double MenuBarItem::computeMinIntrinsicWidth(double height) const {
    return computeMaxIntrinsicWidth(height);
}

double MenuBarItem::computeMaxIntrinsicWidth(double height) const {
    double width = look_.padding.left + look_.padding.right;
    for (const ItemNode& entry : entries_) {
        width += entry.node->maxIntrinsicWidth(height);
    }
    return width;
}

double MenuBarItem::computeMinIntrinsicHeight(double width) const {
    return computeMaxIntrinsicHeight(width);
}

double MenuBarItem::computeMaxIntrinsicHeight(double width) const {
    double height = 0;
    for (const ItemNode& entry : entries_) {
        height = std::max(height, entry.node->maxIntrinsicHeight(kUnbounded));
    }
    return height + look_.padding.top + look_.padding.bottom;
}

void MenuBarItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    background_->setSize(LayoutBox::size());
}

int MenuBarItem::entryOf(const QQuickItem* item) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Matches an entry itself or anything inside it, so focus on a button within an entry maps
        // to that entry.
        if (item != nullptr && (entries_[i].item == item || entries_[i].item->isAncestorOf(item))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool MenuBarItem::step(int from, int by, bool open) {
    const int count = static_cast<int>(entries_.size());
    for (int n = 1; n < count; ++n) {
        // The double modulo wraps negative indices, so from 0 by -1 with 3 entries gives
        // ((0-1)%3+3)%3 = 2. n runs from 1 to count-1, so the starting entry is never revisited,
        // and entries without a focusable face are skipped.
        QQuickItem* face = firstFocusable(entries_[((from + by * n) % count + count) % count].item);
        if (face == nullptr) {
            continue;
        }
        // When opening, an entry with an opener has its menu opened; otherwise every menu closes
        // and focus moves to the entry's face.
        MenuOpener* opener = open ? cascade_.openerOf(face) : nullptr;
        if (opener != nullptr) {
            opener->openMenu(true);
        } else {
            cascade_.closeAll();
            face->forceActiveFocus(Qt::TabFocusReason);
        }
        return true;
    }
    return false;
}

void MenuBarItem::keyPressEvent(QKeyEvent* event) {
    const QQuickItem* focused = window() != nullptr ? window()->activeFocusItem() : nullptr;
    const int current = entryOf(focused);
    bool handled = false;
    // Keys are handled only while focus is within an entry and neither Ctrl nor Alt is held.
    if (current >= 0 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool rtl = direction_ == TextDirection::RightToLeft;
        switch (event->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
                // Right moves forward in left-to-right and backward in right-to-left, and Left
                // does the reverse.
                handled = step(current, (event->key() == Qt::Key_Right) != rtl ? 1 : -1, false);
                break;
            case Qt::Key_Down:
                if (MenuOpener* opener = cascade_.openerOf(focused)) {
                    opener->openMenu(true);
                    handled = true;
                }
                break;
            default:
                break;
        }
    }
    // Unhandled keys are left unaccepted so they propagate further.
    event->setAccepted(handled);
}
