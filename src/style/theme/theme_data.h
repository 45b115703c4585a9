#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>

#include "style/button_style.h"
#include "style/color_scheme.h"
#include "style/color_scheme_lookup.h"
#include "style/system_styles.h"
#include "style/text_style.h"
#include "style/theme/component_theme.h"
#include "style/theme/text_theme.h"

// How a page moves to the next route on one platform.
enum class PageTransition {
    fadeUpwards,
    openUpwards,
    cupertino,
    zoom,
    none_,
    predictive,
    fadeForwards
};

enum class TargetPlatform { android, ios, linux_, macos, windows };
constexpr size_t kTargetPlatformCount = 5;

struct PageTransitions {
    std::array<PageTransition, kTargetPlatformCount> byPlatform{
        PageTransition::fadeUpwards, PageTransition::cupertino, PageTransition::zoom,
        PageTransition::zoom, PageTransition::zoom};

    PageTransition operator[](TargetPlatform platform) const {
        return byPlatform[size_t(platform)];
    }
    bool operator==(const PageTransitions&) const = default;
};

// The theme colors outside the color scheme, by their theme JSON key.
enum class ThemeColor {
    splash,
    highlight,
    hover,
    focus,
    unselectedControl,
    disabled,
    canvas,
    scaffoldBackground,
    card,
    divider,
    dialogBackground,
    indicator,
    hint,
    shadow,
    secondaryHeader,
    primary,
    primaryLight,
    primaryDark,
};
constexpr size_t kThemeColorCount = size_t(ThemeColor::primaryDark) + 1;

// The iOS-style theme derived from a Material theme, for iOS-style widgets.
struct CupertinoThemeData {
    Brightness brightness = Brightness::light;
    QColor primaryColor;
    QColor primaryContrastingColor;
    QColor barBackgroundColor;
    QColor scaffoldBackgroundColor;
    QColor navTitleTextColor;
    TextStyle textStyle;
    bool operator==(const CupertinoThemeData&) const = default;
};

// A complete theme: the one source of colors, type, shapes and component looks for everything
// drawn under it. Also answers color role and text style names for the readers.
struct ThemeData : ColorSchemeLookup, TextThemeLookup {
    Brightness brightness = Brightness::light;
    bool useMaterial3 = true;
    QString fontFamily = QStringLiteral("Roboto");
    ColorScheme colorScheme;
    TextTheme textTheme;
    TextTheme primaryTextTheme;
    VisualDensity visualDensity = VisualDensity::compact;
    PageTransitions pageTransitions;
    std::array<QColor, kThemeColorCount> colors{};
    std::array<ComponentTheme, kComponentThemeCount> components{};
    // Status and navigation bar appearance; set only when the theme JSON gives one.
    std::optional<SystemOverlayStyle> systemOverlayStyle;
    CupertinoThemeData cupertino;

    QColor color(ThemeColor which) const { return colors[size_t(which)]; }
    QColor& color(ThemeColor which) { return colors[size_t(which)]; }
    const ComponentTheme& component(ComponentThemeKind kind) const {
        return components[size_t(kind)];
    }
    QColor roleColor(ColorRole role) const override { return colorScheme.color(role); }
    bool isDark() const override { return colorScheme.brightness == Brightness::dark; }
    std::optional<TextStyle> textStyle(TextThemeRole role) const override {
        return textTheme[role];
    }

    bool operator==(const ThemeData& other) const;
};

// The theme JSON key of a theme color ("scaffold_bgcolor").
std::string_view themeColorKey(ThemeColor which);
