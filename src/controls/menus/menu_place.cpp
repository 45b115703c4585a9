/*
 * Finds, for an entry's face, the menu panel or menu bar that holds it by walking up its parent
 * items, and finds the first item under a given item that takes Tab focus. Both work from the item
 * tree as it is when called.
 */
#include "controls/menus/menu_place.h"

#include "controls/menus/menu_bar_item.h"
#include "controls/menus/menu_panel_item.h"

MenuPlace menuPlaceOf(const QQuickItem* face) {
    for (const QQuickItem* item = face; item != nullptr; item = item->parentItem()) {
        // The first panel or bar met on the way up decides, so an entry in a submenu reports its
        // own panel and depth.
        if (auto* panel = dynamic_cast<MenuPanelItem*>(const_cast<QQuickItem*>(item))) {
            return {panel->cascade(), panel, nullptr, panel->depth()};
        }
        if (auto* bar = dynamic_cast<MenuBarItem*>(const_cast<QQuickItem*>(item))) {
            return {&bar->cascade(), nullptr, bar, 0};
        }
    }
    return {};
}

// A hidden or disabled item hides its whole subtree. Otherwise the search is depth-first, in
// childItems order.
QQuickItem* firstFocusable(QQuickItem* item) {
    if (item == nullptr || !item->isVisible() || !item->isEnabled()) {
        return nullptr;
    }
    if (item->activeFocusOnTab()) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = firstFocusable(child)) {
            return found;
        }
    }
    return nullptr;
}
