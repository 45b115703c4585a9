#pragma once

#include <QColor>

#include "style/text_style.h"

struct ThemeData;

// The theme values that button defaults are made of, taken from the theme in effect once per
// build so that resolving a state needs no theme.
struct ButtonPalette {
    bool useMaterial3 = true;
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor surface;
    QColor surfaceContainerLow;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor outline;
    QColor shadow;
    QColor surfaceTint;
    QColor cupertinoPrimary;
    TextStyle labelLarge;
    TextStyle cupertinoText;
    bool operator==(const ButtonPalette&) const = default;

    static ButtonPalette from(const ThemeData& theme);
};
