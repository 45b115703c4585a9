#pragma once

#include <QColor>
#include <optional>

#include "style/text_style.h"

class ThemeScope;

// Text a control draws in its own foreground: the theme's style of `role` (its type, not its
// color) in `color`, with the app's own style over it, whose color wins when it names one.
TextStyle roleTextStyle(const ThemeScope& theme, TextThemeRole role, const QColor& color,
                        const std::optional<TextStyle>& own = std::nullopt);
