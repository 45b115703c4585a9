#pragma once

class ControlRegistry;

// Menu bars and their submenus, popup menus, and the iOS-style action sheet and context menu.
void registerMenuControls(ControlRegistry& registry);
