#include "controls/overlays/overlay_look.h"

#include "painting/material_elevation.h"
#include "style/elevation_tint.h"
#include "style/theme/theme_scope.h"

QColor materialScrim(const ThemeScope& theme) {
    QColor scrim = theme.roleColor(ColorRole::scrim);
    scrim.setAlphaF(0.32f);
    return scrim;
}

QColor cupertinoScrim(bool dark) {
    return QColor::fromRgbF(0, 0, 0, dark ? 0.48f : 0.2f);
}

BoxDecoration materialSurface(const QColor& color, const QColor& tint, double elevation,
                              const QColor& shadow) {
    BoxDecoration surface;
    surface.color = applySurfaceTint(color, tint, elevation);
    surface.shadows = elevationShadows(elevation, shadow);
    return surface;
}
