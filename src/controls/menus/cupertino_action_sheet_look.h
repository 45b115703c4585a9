#pragma once

#include <QColor>

#include "style/text_style.h"

class ThemeScope;

// The colors and type of an iOS-style action sheet and context menu, light or dark.
struct CupertinoActionSheetLook {
    QColor background;
    QColor cancelBackground;
    QColor pressed;
    QColor divider;
    QColor action;
    QColor destructive;
    QColor disabled;
    TextStyle title;
    TextStyle message;
    TextStyle actionText;
};

CupertinoActionSheetLook cupertinoActionSheetLook(const ThemeScope& theme);
