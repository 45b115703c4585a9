#pragma once

#include <QString>
#include <optional>

#include "base/json_value.h"
#include "style/theme/theme_data.h"

class Control;

enum class ThemeMode { system, light, dark };

// "system", "light" or "dark" in any letter case; none for anything else.
std::optional<ThemeMode> parseThemeMode(const std::optional<QString>& text);

// A theme from its JSON laid over a base: the parent theme when one is given (the seed keys are
// then ignored), else a fresh theme from "color_scheme_seed", "primary_swatch", "font_family"
// and "use_material3". Absent keys keep the base's values. An unknown "primary_swatch", a
// "use_material3" that is not a bool and a component theme that is not an object fail the
// control's build (ControlBuildError).
ThemeData themeFromJson(std::optional<JsonValue> json, Brightness brightness,
                        const ThemeData* parent = nullptr);

// The attribute's theme JSON (malformed JSON fails the build); absent gives the base.
ThemeData parseTheme(const Control& control, const QString& attributeName, Brightness brightness,
                     const ThemeData* parent = nullptr);

// The iOS-style theme derived from parseTheme.
CupertinoThemeData parseCupertinoTheme(const Control& control, const QString& attributeName,
                                       Brightness brightness);

// Transitions per platform: a given platform's known name applies, every other platform takes
// its default. None keeps `fallback`.
PageTransitions parsePageTransitions(std::optional<JsonValue> json,
                                     const PageTransitions& fallback);

// A transition name in any letter case; anything else the fallback.
PageTransition parseTransitionsBuilder(const std::optional<QString>& text, PageTransition fallback);
