/*
 * Builds the colors and text styles of an iOS-style dialog from the theme's brightness and its
 * iOS-style text. It also derives an action's label style from flags on the action's control.
 * Title, content and action text all start from the same theme text and differ only in size,
 * weight and color.
 */
#include "controls/button_base/cupertino_dialog_look.h"

#include "base/control.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

CupertinoDialogLook cupertinoDialogLook(const ThemeScope& theme) {
    const bool dark = theme.isDark();
    const TextStyle& text = theme.theme().cupertino.textStyle;
    CupertinoDialogLook look;
    // The system's dialog material without its blur: nearly opaque, so text under it does not
    // show through.
    look.background = dark ? QColor(0x25, 0x25, 0x25, 0xF5) : QColor(0xF2, 0xF2, 0xF2, 0xF5);
    look.divider = dark ? QColor(84, 84, 88, 153) : QColor(60, 60, 67, 74);
    look.pressed = dark ? QColor(255, 255, 255, 26) : QColor(0, 0, 0, 26);
    look.label = dark ? Qt::white : Qt::black;
    look.action = dark ? QColor(0x0A, 0x84, 0xFF) : QColor(0x00, 0x7A, 0xFF);
    look.destructive = dark ? QColor(0xFF, 0x45, 0x3A) : QColor(0xFF, 0x3B, 0x30);
    look.disabled = dark ? QColor(0x75, 0x75, 0x75) : QColor(0x99, 0x99, 0x99);
    look.title = text;
    look.content = text;
    look.actionText = text;
    // Only size, weight and color are overridden; every other text property comes from the theme's
    // iOS-style text.
    look.title.size = 17;
    look.title.weight = 600;
    look.title.color = look.label;
    look.content.size = 13;
    look.content.color = look.label;
    look.actionText.size = 17;
    look.actionText.color = look.action;
    return look;
}

TextStyle cupertinoActionText(TextStyle base, const Control& control, bool enabled,
                              const QColor& destructive, const QColor& disabled,
                              const std::optional<TextStyle>& own) {
    TextStyle style = std::move(base);
    // A missing or unreadable flag counts as false.
    if (control.attrBool(QStringLiteral("isDefaultAction"), false).value_or(false)) {
        style.weight = 600;
    }
    if (control.attrBool(QStringLiteral("isDestructiveAction"), false).value_or(false)) {
        style.color = destructive;
    }
    // The action's own style is merged after the flags, so it can override the destructive color
    // or the default-action weight.
    if (own) {
        style = mergeTextStyle(style, *own);
    }
    // Applied last, so a disabled action takes the disabled color even when its own style names a
    // color.
    if (!enabled) {
        style.color = disabled;
    }
    return style;
}
