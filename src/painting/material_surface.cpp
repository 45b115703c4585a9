/*
 * Builds a Material surface decoration: the colour tinted by applySurfaceTint for the elevation,
 * plus the shadows that elevationShadows gives for that elevation.
 */
#include "painting/material_surface.h"

#include "painting/material_elevation.h"
#include "style/elevation_tint.h"

BoxDecoration materialSurface(const QColor& color, const QColor& tint, double elevation,
                              const QColor& shadow) {
    BoxDecoration surface;
    surface.color = applySurfaceTint(color, tint, elevation);
    surface.shadows = elevationShadows(elevation, shadow);
    return surface;
}
