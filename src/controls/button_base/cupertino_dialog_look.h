#pragma once

#include <QColor>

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

class ThemeScope;

// In the theme's iOS-style text.
CupertinoDialogLook cupertinoDialogLook(const ThemeScope& theme);
