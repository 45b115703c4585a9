#pragma once

#include <QColor>
#include <QString>
#include <array>

#include "style/brightness.h"
#include "style/text_style.h"

constexpr size_t kTextThemeRoleCount = size_t(TextThemeRole::bodySmall) + 1;

// The fifteen styles of a theme's type scale.
struct TextTheme {
    std::array<TextStyle, kTextThemeRoleCount> styles{};

    const TextStyle& operator[](TextThemeRole role) const { return styles[size_t(role)]; }
    TextStyle& operator[](TextThemeRole role) { return styles[size_t(role)]; }
    bool operator==(const TextTheme&) const = default;
};

// The Material 3 type scale in `family`, every style in `color` (the scheme's on-surface).
TextTheme material3TextTheme(const QString& family, QColor color);

// The Material 2 (2018) type scale in `family`, in the black or white text colors of a light or
// dark background.
TextTheme material2TextTheme(const QString& family, Brightness background);

// The text theme's key in theme JSON ("display_large").
std::string_view textThemeRoleKey(TextThemeRole role);
