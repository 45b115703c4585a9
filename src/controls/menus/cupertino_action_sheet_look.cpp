#include "controls/menus/cupertino_action_sheet_look.h"

#include "controls/button_base/cupertino_dialog_look.h"
#include "style/theme/theme_scope.h"

CupertinoActionSheetLook cupertinoActionSheetLook(const ThemeScope& theme) {
    const bool dark = theme.isDark();
    // The system colors are the alert's; the sheet's own surfaces and type sizes differ.
    const CupertinoDialogLook alert = cupertinoDialogLook(theme);
    CupertinoActionSheetLook look;
    look.background = dark ? QColor(0x25, 0x25, 0x25, 0xF5) : QColor(0xF9, 0xF9, 0xF9, 0xF5);
    look.cancelBackground = dark ? QColor(0x2C, 0x2C, 0x2C) : QColor(Qt::white);
    look.pressed = dark ? QColor(0x3F, 0x3F, 0x3F) : QColor(0xE1, 0xE1, 0xE1);
    look.divider = alert.divider;
    look.action = alert.action;
    look.destructive = alert.destructive;
    look.disabled = alert.disabled;
    // The secondary label gray reads on both the light and the dark surface.
    const QColor secondary(0x8F, 0x8F, 0x8F);
    look.title = alert.content;
    look.title.size = 13;
    look.title.weight = 600;
    look.title.color = secondary;
    look.message = alert.content;
    look.message.size = 13;
    look.message.color = secondary;
    look.actionText = alert.actionText;
    look.actionText.size = 20;
    return look;
}
