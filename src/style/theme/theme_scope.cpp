/*
 * Finds the theme in effect by walking a scope's parent chain, maps a theme mode to a brightness,
 * and hands out theme version numbers.
 */
#include "style/theme/theme_scope.h"

const ThemeData& ThemeScope::theme() const {
    for (const ThemeScope* scope = this; scope; scope = scope->parent_) {
        if (scope->theme_) {
            return *scope->theme_;
        }
    }
    static const ThemeData fallback = themeFromJson(std::nullopt, Brightness::light);
    return fallback;
}

Brightness themeModeBrightness(std::optional<ThemeMode> mode, Brightness platform) {
    if (mode == ThemeMode::light) {
        return Brightness::light;
    }
    if (mode == ThemeMode::dark) {
        return Brightness::dark;
    }
    return platform;
}

quint64 nextThemeVersion() {
    // Starts at 0 and is raised before it is returned, so the first call gives 1 and each later
    // call gives one more.
    static quint64 version = 0;
    return ++version;
}
