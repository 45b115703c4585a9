#pragma once

#include <QQuickItem>

class MenuBarItem;
class MenuCascade;
class MenuPanelItem;

// Where a menu entry's face lies, found from its items when it is used (a control builds its
// entries before its parent places them).
struct MenuPlace {
    // None: the face is neither in a menu nor in a menu bar.
    MenuCascade* cascade = nullptr;
    // The menu the face lies in; none in a bar.
    MenuPanelItem* panel = nullptr;
    MenuBarItem* bar = nullptr;
    // The depth of that menu: 0 in a bar or on the page.
    int depth = 0;
};

MenuPlace menuPlaceOf(const QQuickItem* face);

// The first item in `item`'s subtree that takes the keyboard focus, in paint order.
QQuickItem* firstFocusable(QQuickItem* item);
