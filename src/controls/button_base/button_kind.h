#pragma once

// The looks a button body can take; each has its own Material 3 (or iOS-style) defaults.
enum class ButtonKind {
    elevated,
    filled,
    filledTonal,
    outlined,
    text,
    icon,
    fab,
    fabSmall,
    fabExtended,
    cupertino,
    chip,
    segment,
    // An entry of a menu (menu item and submenu buttons, popup menu items).
    menuItem,
};
