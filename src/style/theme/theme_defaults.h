#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "style/theme/theme_data.h"

// What a fresh theme is built from. With a seed the scheme is generated from it; otherwise the
// scheme is the Material 2 scheme of the swatch.
struct ThemeSeed {
    Brightness brightness = Brightness::light;
    bool useMaterial3 = true;
    std::optional<QColor> seedColor;
    QString swatch = QStringLiteral("blue");  // a Material swatch name in lower case
    std::optional<QString> fontFamily;
};

// The default theme of those seeds: scheme, type scales, theme colors and the iOS-style theme.
// The swatch must name a Material swatch.
ThemeData defaultTheme(const ThemeSeed& seed);

// The Material 2 scheme of a swatch: primary shade 500, the dark scheme's secondary shade 200.
ColorScheme colorSchemeFromSwatch(const QString& swatch, Brightness brightness);

// Whether text on the color should be white (dark color) or black (light color).
Brightness estimateBrightness(QColor color);

// The iOS-style theme that matches a Material theme: bars in the scheme's surface with
// on-surface titles, the primary color for active elements.
CupertinoThemeData cupertinoThemeFrom(const ThemeData& theme);
