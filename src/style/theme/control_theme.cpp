/*
 * Works out which themes a control contributes. controlTheme decides whether a control replaces
 * its subtree's theme, in which brightness, and on what base, and it reads the attribute through
 * parseTheme. pageThemes builds the page's light and dark pair, and forMode picks one of them by
 * theme mode and platform brightness.
 */
#include "style/theme/control_theme.h"

#include "base/control.h"
#include "style/theme/theme_scope.h"

namespace {

QString themeAttribute(Brightness brightness) {
    return brightness == Brightness::dark ? QStringLiteral("darkTheme") : QStringLiteral("theme");
}

}  // namespace

std::optional<ThemeData> controlTheme(const Control& control, const ThemeData& inherited,
                                      Brightness platform) {
    const auto mode = parseThemeMode(control.attrString(QStringLiteral("themeMode")));
    // The page gets no overlay here; its themes come from pageThemes.
    if (control.id() == QLatin1String("page")) {
        return std::nullopt;
    }
    const bool hasTheme = control.attrString(QStringLiteral("theme")) ||
                          control.attrString(QStringLiteral("darkTheme"));
    if (!hasTheme && !mode) {
        return std::nullopt;
    }
    // A theme mode drops the inherited theme: a null base makes parseTheme start from fresh
    // defaults built from the JSON's seed keys.
    const ThemeData* base = mode ? nullptr : &inherited;
    const Brightness brightness =
        mode ? themeModeBrightness(mode, platform) : inherited.colorScheme.brightness;
    return parseTheme(control, themeAttribute(brightness), brightness, base);
}

const ThemeData& PageThemes::forMode(std::optional<ThemeMode> mode, Brightness platform) const {
    return themeModeBrightness(mode, platform) == Brightness::dark ? dark : light;
}

PageThemes pageThemes(const Control& page) {
    const bool hasDark = page.attrString(QStringLiteral("darkTheme")).has_value();
    // Without "darkTheme", the dark theme is the same "theme" JSON rebuilt with dark brightness,
    // so its defaults are the dark ones.
    return {parseTheme(page, QStringLiteral("theme"), Brightness::light),
            parseTheme(page, hasDark ? QStringLiteral("darkTheme") : QStringLiteral("theme"),
                       Brightness::dark)};
}
