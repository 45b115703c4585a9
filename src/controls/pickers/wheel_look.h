#pragma once

#include <QColor>

#include "style/text_style.h"

class ThemeScope;

// The iOS picker's look: its rows' text and the bar over the selected row, light and dark.
TextStyle wheelTextStyle(const ThemeScope& theme);
QColor wheelOverlayColor(bool dark);
