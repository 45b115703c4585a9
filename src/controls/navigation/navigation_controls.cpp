/*
 * Registers each navigation control type under its lowercase type name and a display name, with
 * the factory makeControl instantiated for its widget class.
 */
#include "controls/navigation/navigation_controls.h"

#include "controls/core/control_registry.h"
#include "controls/navigation/bottom_app_bar_control.h"
#include "controls/navigation/navigation_bar_control.h"
#include "controls/navigation/navigation_rail_control.h"
#include "controls/navigation/page_control.h"
#include "controls/navigation/tabs_control.h"

void registerNavigationControls(ControlRegistry& registry) {
    registry.add("page", "Page", &makeControl<PageControl>);
    // Both bars are registered. navigationbar may still build the tab bar itself when the page
    // design is cupertino.
    registry.add("navigationbar", "NavigationBar", &makeControl<NavigationBarControl>);
    registry.add("cupertinonavigationbar", "CupertinoNavigationBar",
                 &makeControl<CupertinoNavigationBarControl>);
    registry.add("navigationrail", "NavigationRail", &makeControl<NavigationRailControl>);
    registry.add("tabs", "Tabs", &makeControl<TabsControl>);
    registry.add("bottomappbar", "BottomAppBar", &makeControl<BottomAppBarControl>);
}
