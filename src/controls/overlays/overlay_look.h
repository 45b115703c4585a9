#pragma once

#include <QColor>

#include "style/decoration.h"

class ThemeScope;

// The scrim behind a Material modal surface: the theme's scrim color at 32 %.
QColor materialScrim(const ThemeScope& theme);
// The dimming behind an iOS-style modal surface: black at 20 % in light mode, 48 % in dark.
QColor cupertinoScrim(bool dark);
