#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/role_slot.h"

class ButtonBodyItem;
class IconItem;
class MenuEntryRow;

// The face of a menu entry (a submenu button, a menu item button): a button body in the menu
// item look, holding the "leading" icon, the "content" label, the "trailing" part and, for a
// submenu inside a menu, the arrow.
class MenuEntryFace {
public:
    MenuEntryFace();
    ~MenuEntryFace();
    MenuEntryFace(const MenuEntryFace&) = delete;
    MenuEntryFace& operator=(const MenuEntryFace&) = delete;

    ButtonBodyItem& body() { return *body_; }
    // Reads "style" (button style JSON; invalid JSON fails the build) and the three children.
    void update(const ControlBuild& build);
    void setArrowShown(bool shown);

private:
    void placeParts();

    std::unique_ptr<ButtonBodyItem> body_;
    std::unique_ptr<MenuEntryRow> row_;
    std::unique_ptr<IconItem> arrow_;
    RoleSlot leading_;
    RoleSlot label_;
    RoleSlot trailing_;
    ItemNode leadingNode_;
    ItemNode labelNode_;
    ItemNode trailingNode_;
    bool arrowShown_ = false;
    TextDirection direction_ = TextDirection::LeftToRight;
};
