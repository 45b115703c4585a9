/*
 * Copies from a theme the role colors, the iOS-style primary color and the text styles that button
 * defaults read, so that resolving states later works from this snapshot alone.
 */
#include "controls/button_base/button_palette.h"

#include "style/theme/theme_data.h"

ButtonPalette ButtonPalette::from(const ThemeData& theme) {
    ButtonPalette palette;
    palette.useMaterial3 = theme.useMaterial3;
    palette.primary = theme.roleColor(ColorRole::primary);
    palette.onPrimary = theme.roleColor(ColorRole::onPrimary);
    palette.primaryContainer = theme.roleColor(ColorRole::primaryContainer);
    palette.onPrimaryContainer = theme.roleColor(ColorRole::onPrimaryContainer);
    palette.secondaryContainer = theme.roleColor(ColorRole::secondaryContainer);
    palette.onSecondaryContainer = theme.roleColor(ColorRole::onSecondaryContainer);
    palette.surface = theme.roleColor(ColorRole::surface);
    palette.surfaceContainerLow = theme.roleColor(ColorRole::surfaceContainerLow);
    palette.onSurface = theme.roleColor(ColorRole::onSurface);
    palette.onSurfaceVariant = theme.roleColor(ColorRole::onSurfaceVariant);
    palette.outline = theme.roleColor(ColorRole::outline);
    palette.shadow = theme.roleColor(ColorRole::shadow);
    palette.surfaceTint = theme.roleColor(ColorRole::surfaceTint);
    // The iOS-style values come straight from the theme's cupertino part, not from color roles.
    palette.cupertinoPrimary = theme.cupertino.primaryColor;
    // A theme without a labelLarge style yields an empty TextStyle here, not a failure.
    palette.labelLarge = theme.textStyle(TextThemeRole::labelLarge).value_or(TextStyle{});
    palette.cupertinoText = theme.cupertino.textStyle;
    return palette;
}
