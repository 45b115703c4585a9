/*
 * Makes the menu controls known to a control registry, each under a lowercase key and a display
 * name, with a factory that makes a fresh control of its class. Only the eight registrations below
 * are made, so registerMenuControls has to run on a registry before that registry can make any of
 * these controls.
 */
#include "controls/menus/menu_controls.h"

#include "controls/core/control_registry.h"
#include "controls/menus/cupertino_action_sheet_action_control.h"
#include "controls/menus/cupertino_action_sheet_control.h"
#include "controls/menus/cupertino_context_menu_action_control.h"
#include "controls/menus/cupertino_context_menu_control.h"
#include "controls/menus/menu_bar_control.h"
#include "controls/menus/menu_item_button_control.h"
#include "controls/menus/popup_menu_button_control.h"
#include "controls/menus/submenu_button_control.h"

// Each key is the display name lowercased, for example "submenubutton" with "SubmenuButton", which
// makes a SubMenuButtonControl.
void registerMenuControls(ControlRegistry& registry) {
    registry.add("menubar", "MenuBar", &makeControl<MenuBarControl>);
    registry.add("submenubutton", "SubmenuButton", &makeControl<SubMenuButtonControl>);
    registry.add("menuitembutton", "MenuItemButton", &makeControl<MenuItemButtonControl>);
    registry.add("popupmenubutton", "PopupMenuButton", &makeControl<PopupMenuButtonControl>);
    registry.add("cupertinoactionsheet", "CupertinoActionSheet",
                 &makeControl<CupertinoActionSheetControl>);
    registry.add("cupertinoactionsheetaction", "CupertinoActionSheetAction",
                 &makeControl<CupertinoActionSheetActionControl>);
    registry.add("cupertinocontextmenu", "CupertinoContextMenu",
                 &makeControl<CupertinoContextMenuControl>);
    registry.add("cupertinocontextmenuaction", "CupertinoContextMenuAction",
                 &makeControl<CupertinoContextMenuActionControl>);
}
