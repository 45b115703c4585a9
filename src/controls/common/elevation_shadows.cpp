/*
 * Computes Material elevation effects. It makes two box shadows whose offset, blur and spread grow
 * linearly with elevation. It also blends a surface colour toward a tint by an opacity
 * interpolated from a table of levels.
 */
#include "controls/common/elevation_shadows.h"

#include <array>
#include <utility>

#include "utils/color_opacity.h"

namespace {

constexpr double kKeyOpacity = 0.3;
constexpr double kAmbientOpacity = 0.15;

// Material 3 tonal elevation: the tint's opacity at the standard elevation levels.
constexpr std::array<std::pair<double, double>, 6> kTintOpacities{{
    {0, 0},
    {1, 0.05},
    {3, 0.08},
    {6, 0.11},
    {8, 0.12},
    {12, 0.14},
}};

double tintOpacity(double elevation) {
    if (elevation <= 0) {
        return 0;
    }
    for (size_t i = 1; i < kTintOpacities.size(); ++i) {
        const auto [upper, upperOpacity] = kTintOpacities[i];
        if (elevation <= upper) {
            const auto [lower, lowerOpacity] = kTintOpacities[i - 1];
            // Example: elevation 2 lies between levels 1 and 3, so t = 0.5 and the opacity is 0.05
            // + 0.03 × 0.5 = 0.065. Above 12 the loop finds no level, and 0.14 is returned.
            const double t = (elevation - lower) / (upper - lower);
            return lowerOpacity + (upperOpacity - lowerOpacity) * t;
        }
    }
    return kTintOpacities.back().second;
}

}  // namespace

std::vector<BoxShadow> elevationShadows(double elevation, const QColor& shadowColor) {
    if (elevation <= 0 || !shadowColor.isValid() || shadowColor.alpha() == 0) {
        return {};
    }
    BoxShadow key;
    key.color = scaledOpacity(shadowColor, kKeyOpacity);
    // Example: elevation 4 gives the key shadow offset 2 and blur 4, and the ambient shadow offset
    // 1, blur 8 and spread 1.
    key.offset = Offset{0, elevation * 0.5};
    key.blurRadius = elevation;
    BoxShadow ambient;
    ambient.color = scaledOpacity(shadowColor, kAmbientOpacity);
    ambient.offset = Offset{0, elevation * 0.25};
    ambient.blurRadius = elevation * 2;
    ambient.spreadRadius = elevation * 0.25;
    return {key, ambient};
}

QColor surfaceAtElevation(const QColor& surface, const QColor& tint, double elevation) {
    const double opacity = tintOpacity(elevation);
    if (opacity <= 0 || !tint.isValid() || tint.alpha() == 0 || surface.alpha() == 0) {
        return surface;
    }
    // The tint's own alpha scales the mix, and the surface keeps its alpha.
    const double t = opacity * tint.alphaF();
    QColor mixed;
    mixed.setRgbF(float(surface.redF() + (tint.redF() - surface.redF()) * t),
                  float(surface.greenF() + (tint.greenF() - surface.greenF()) * t),
                  float(surface.blueF() + (tint.blueF() - surface.blueF()) * t), surface.alphaF());
    return mixed;
}
