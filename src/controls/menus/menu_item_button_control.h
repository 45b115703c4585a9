#pragma once

#include "controls/core/control_widget.h"
#include "controls/core/focus_request.h"
#include "controls/menus/menu_entry_face.h"
#include "controls/wrappers/common_wrappers.h"

// "menuitembutton": an entry of a menu (or of a menu bar) that does something: "click" when
// activated, after closing the menus when "closeOnClick"; "hover" ("onHover"); "focus"/"blur"
// always, a disabled entry too. Hovering focuses it ("focusOnHover") and closes a submenu that a
// neighbour opened.
class MenuItemButtonControl final : public ControlWidget {
public:
    MenuItemButtonControl();
    ~MenuItemButtonControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    MenuEntryFace face_;
    FocusRequest focus_;
    bool firstBuild_ = true;
    CommonWrappers wrappers_;
};
