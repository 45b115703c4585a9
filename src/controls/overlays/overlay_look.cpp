/*
 * Builds the scrim colors: the Material one from the theme's scrim role with its alpha replaced,
 * the Cupertino one as black at a fixed alpha.
 */
#include "controls/overlays/overlay_look.h"

#include "style/theme/theme_scope.h"

QColor materialScrim(const ThemeScope& theme) {
    QColor scrim = theme.roleColor(ColorRole::scrim);
    scrim.setAlphaF(0.32f);
    return scrim;
}

QColor cupertinoScrim(bool dark) {
    return QColor::fromRgbF(0, 0, 0, dark ? 0.48f : 0.2f);
}
