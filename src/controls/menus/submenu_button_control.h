#pragma once

#include <QPointer>
#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/focus_request.h"
#include "controls/menus/menu_cascade.h"
#include "controls/menus/menu_entry_face.h"
#include "controls/wrappers/common_wrappers.h"
#include "items/overlay_stack.h"

class MenuPanelItem;
class RoleSlots;

// "submenubutton": an entry that opens a menu of its "controls" children (menu item buttons,
// submenu buttons). In a bar or on the page its menu opens under it, in a menu beside it.
// A click toggles the menu; hovering opens it in a menu, and in a bar once one of the bar's
// menus is open. "open", "close" and "hover" ("onOpen", "onClose", "onHover"), "focus"/"blur".
class SubMenuButtonControl final : public ControlWidget, private MenuOpener {
public:
    SubMenuButtonControl();
    ~SubMenuButtonControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    struct Settings {
        bool disabled = false;
        bool onOpen = false;
        bool onClose = false;
        QPointF alignmentOffset;
        TextDirection direction = TextDirection::LeftToRight;
    };

    void openMenu(bool focusFirst) override;
    void closeMenu() override;
    void menuClosed();
    // Finds where the face lies once it is placed: its cascade and whether it shows the arrow.
    void findPlace();
    MenuCascade* cascade();
    bool sideKey(int step);
    void hovered(bool entered);

    MenuEntryFace face_;
    std::unique_ptr<MenuPanelItem> panel_;
    std::unique_ptr<RoleSlots> entries_;
    // The cascade of a submenu button that lies neither in a bar nor in a menu.
    MenuCascade ownCascade_;
    QPointer<MenuCascade> cascade_;
    int depth_ = 1;
    QPointer<OverlayStack> stack_;
    OverlayStack::Handle handle_ = 0;
    Settings settings_;
    std::function<void(const QString&)> send_;
    FocusRequest focus_;
    bool firstBuild_ = true;
    CommonWrappers wrappers_;
};
