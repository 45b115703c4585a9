#include "utils/theme/theme_scope.h"

#include "widgets/page_media.h"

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

Brightness pageBrightness(std::optional<ThemeMode> mode) {
    // platformBrightness() reads the desktop palette's window color (Qt 6.4 has no color-scheme
    // API): a window color darker than mid-grey counts as a dark desktop.
    return themeModeBrightness(mode, platformBrightness());
}

quint64 nextThemeVersion() {
    static quint64 version = 0;
    return ++version;
}
