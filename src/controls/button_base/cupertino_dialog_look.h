#pragma once

#include <QColor>
#include <optional>

#include "style/text_style.h"

// The colors and type of an iOS-style alert dialog, light or dark.
struct CupertinoDialogLook {
    QColor background;
    QColor divider;
    QColor pressed;
    QColor label;
    QColor action;
    QColor destructive;
    QColor disabled;
    TextStyle title;
    TextStyle content;
    TextStyle actionText;
};

class Control;
class ThemeScope;

// In the theme's iOS-style text.
CupertinoDialogLook cupertinoDialogLook(const ThemeScope& theme);

// The label of an iOS-style action (an alert's, an action sheet's, a context menu's): `base`,
// bold as the default action ("isDefaultAction"), red when destructive ("isDestructiveAction"),
// with the action's own style laid over it, gray when disabled.
TextStyle cupertinoActionText(TextStyle base, const Control& control, bool enabled,
                              const QColor& destructive, const QColor& disabled,
                              const std::optional<TextStyle>& own = std::nullopt);
