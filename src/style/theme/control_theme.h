#pragma once

#include <optional>

#include "style/theme/theme_parser.h"

class Control;

// The theme a control puts over its subtree; none when it keeps the inherited theme (the page
// applies its own themes, and a control without "theme", "darkTheme" and "themeMode" adds
// nothing). Without a theme mode the control's theme is an overlay on the inherited theme in
// the inherited brightness; with one it starts from defaults: "light" and "dark" as named,
// "system" in the platform's brightness. A dark result reads "darkTheme", a light one "theme".
std::optional<ThemeData> controlTheme(const Control& control, const ThemeData& inherited,
                                      Brightness platform);

// The page's two themes: light from "theme"; dark from "darkTheme", or from "theme" built
// with dark brightness when "darkTheme" is absent.
struct PageThemes {
    ThemeData light;
    ThemeData dark;

    // The theme in effect for a theme mode: system (or none) follows the platform.
    const ThemeData& forMode(std::optional<ThemeMode> mode, Brightness platform) const;
};
PageThemes pageThemes(const Control& page);
