/*
 * Builds a default theme from seeds. defaultTheme first makes the color scheme, from a seed color
 * or from a swatch. Next it picks Material 3 or Material 2 type scales. Then setThemeColors
 * derives the extra theme colors from the finished scheme, and the iOS-style theme is built last
 * from all of it. Each step reads what the steps before it set, so this order must be kept.
 */
#include "style/theme/theme_defaults.h"

#include <cmath>

#include "style/color_palettes.h"
#include "style/theme/color_scheme_fallbacks.h"

namespace {

QColor swatchShade(const QString& swatch, int shade) {
    // An unknown swatch name or shade gives black instead of failing.
    return materialSwatchColor(swatch, shade).value_or(QColor(Qt::black));
}

QColor grey(int shade) {
    return swatchShade(QStringLiteral("grey"), shade);
}

// Replaces the alpha outright, so an already translucent color does not get more transparent.
QColor withAlpha(QColor color, double opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

// Picks between two fixed colors by estimateBrightness: the first for dark backgrounds, the second
// for light ones.
QRgb textColorOn(QColor background) {
    return estimateBrightness(background) == Brightness::dark ? 0xFFFFFFFFu : 0xFF000000u;
}

// Needs brightness, useMaterial3 and the color scheme already set; every color here is a constant
// or derived from those and the swatch.
void setThemeColors(ThemeData& theme, const QString& swatch) {
    const bool dark = theme.brightness == Brightness::dark;
    const ColorScheme& scheme = theme.colorScheme;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    theme.color(ThemeColor::splash) = QColor::fromRgba(dark ? 0x40CCCCCCu : 0x66C8C8C8u);
    theme.color(ThemeColor::highlight) = QColor::fromRgba(dark ? 0x40CCCCCCu : 0x66BCBCBCu);
    theme.color(ThemeColor::hover) = withAlpha(dark ? white : black, 0.04);
    theme.color(ThemeColor::focus) = withAlpha(dark ? white : black, 0.12);
    theme.color(ThemeColor::unselectedControl) = withAlpha(dark ? white : black, dark ? 0.7 : 0.54);
    theme.color(ThemeColor::disabled) = withAlpha(dark ? white : black, 0.38);
    theme.color(ThemeColor::canvas) = scheme.color(ColorRole::surface);
    theme.color(ThemeColor::scaffoldBackground) = scheme.color(ColorRole::surface);
    theme.color(ThemeColor::card) = scheme.color(ColorRole::surface);
    // In Material 3 the divider follows the scheme. In Material 2 it is translucent black or
    // white.
    theme.color(ThemeColor::divider) = theme.useMaterial3 ? scheme.color(ColorRole::outlineVariant)
                                                          : withAlpha(dark ? white : black, 0.12);
    theme.color(ThemeColor::dialogBackground) =
        scheme.color(theme.useMaterial3 ? ColorRole::surfaceContainerHigh : ColorRole::surface);
    // In a light swatch scheme, secondary equals primary, so this case uses onPrimary.
    theme.color(ThemeColor::indicator) = scheme[ColorRole::secondary] == scheme[ColorRole::primary]
                                             ? scheme.color(ColorRole::onPrimary)
                                             : scheme.color(ColorRole::secondary);
    theme.color(ThemeColor::hint) = withAlpha(dark ? white : black, 0.6);
    theme.color(ThemeColor::shadow) = black;
    // Dark themes ignore the swatch for this color and the two primary variants, and use grey or
    // black.
    theme.color(ThemeColor::secondaryHeader) = dark ? grey(700) : swatchShade(swatch, 50);
    theme.color(ThemeColor::primary) = scheme.color(dark ? ColorRole::surface : ColorRole::primary);
    theme.color(ThemeColor::primaryLight) = dark ? grey(500) : swatchShade(swatch, 100);
    theme.color(ThemeColor::primaryDark) = dark ? black : swatchShade(swatch, 700);
}

// Relative luminance of an sRGB color.
double luminance(QColor color) {
    // sRGB channel linearization. For example, a channel of 1.0 gives 1.0, so white has luminance
    // 1.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

}  // namespace

// Compares against (L + 0.05)^2 > 0.15, which means L above about 0.337. White gives 1.05^2 =
// 1.1025, so light; black gives 0.05^2 = 0.0025, so dark.
Brightness estimateBrightness(QColor color) {
    // A threshold on the squared contrast of the color against black.
    const double shifted = luminance(color) + 0.05;
    return shifted * shifted > 0.15 ? Brightness::light : Brightness::dark;
}

ColorScheme colorSchemeFromSwatch(const QString& swatch, Brightness brightness) {
    const bool dark = brightness == Brightness::dark;
    PartialColorScheme partial;
    partial.brightness = brightness;
    const QColor primary = swatchShade(swatch, 500);
    // The light scheme reuses primary as secondary, which is the case setThemeColors checks for
    // the indicator.
    const QColor secondary = dark ? swatchShade(swatch, 200) : primary;
    const QColor surface = dark ? grey(800) : QColor(Qt::white);
    partial[ColorRole::primary] = primary.rgba();
    partial[ColorRole::onPrimary] = textColorOn(primary);
    partial[ColorRole::secondary] = secondary.rgba();
    partial[ColorRole::onSecondary] = textColorOn(secondary);
    partial[ColorRole::surface] = surface.rgba();
    partial[ColorRole::onSurface] = dark ? 0xFFFFFFFFu : 0xFF000000u;
    partial[ColorRole::error] = swatchShade(QStringLiteral("red"), 700).rgba();
    partial[ColorRole::onError] = dark ? 0xFF000000u : 0xFFFFFFFFu;
    // Only eight roles are set here; the partial scheme goes through completeColorScheme for the
    // rest.
    return completeColorScheme(partial);
}

CupertinoThemeData cupertinoThemeFrom(const ThemeData& theme) {
    CupertinoThemeData cupertino;
    cupertino.brightness = theme.brightness;
    cupertino.primaryColor = theme.colorScheme.color(ColorRole::primary);
    cupertino.primaryContrastingColor = theme.colorScheme.color(ColorRole::onPrimary);
    cupertino.barBackgroundColor = theme.colorScheme.color(ColorRole::surface);
    cupertino.scaffoldBackgroundColor = theme.color(ThemeColor::scaffoldBackground);
    cupertino.navTitleTextColor = theme.colorScheme.color(ColorRole::onSurface);
    cupertino.textStyle = theme.textTheme[TextThemeRole::bodyLarge];
    return cupertino;
}

ThemeData defaultTheme(const ThemeSeed& seed) {
    ThemeData theme;
    theme.brightness = seed.brightness;
    theme.useMaterial3 = seed.useMaterial3;
    if (seed.fontFamily) {
        theme.fontFamily = *seed.fontFamily;
    }
    theme.colorScheme = seed.seedColor ? colorSchemeFromSeed(*seed.seedColor, seed.brightness)
                                       : colorSchemeFromSwatch(seed.swatch, seed.brightness);
    const QColor primary = theme.colorScheme.color(ColorRole::primary);
    // Brightness of the primary color itself; it picks the colors of the text theme drawn on
    // primary.
    const Brightness onPrimary =
        estimateBrightness(primary) == Brightness::dark ? Brightness::dark : Brightness::light;
    if (theme.useMaterial3) {
        theme.textTheme =
            material3TextTheme(theme.fontFamily, theme.colorScheme.color(ColorRole::onSurface));
        // Material 3 text on primary is white on a dark primary and black on a light one.
        theme.primaryTextTheme = material3TextTheme(
            theme.fontFamily, onPrimary == Brightness::dark ? Qt::white : Qt::black);
    } else {
        // Material 2 body text follows the theme's own brightness; text on primary follows the
        // primary color's brightness.
        theme.textTheme = material2TextTheme(theme.fontFamily, seed.brightness);
        theme.primaryTextTheme = material2TextTheme(theme.fontFamily, onPrimary);
    }
    // Runs after the text themes, and before the iOS-style theme, which reads the scaffold
    // background set here.
    setThemeColors(theme, seed.swatch);
    theme.cupertino = cupertinoThemeFrom(theme);
    return theme;
}
