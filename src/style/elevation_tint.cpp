/*
 * Converts an elevation into a tint opacity by linear interpolation over a six-point table. It
 * then blends the tint's RGB over the surface by that opacity times the tint's own alpha, and
 * keeps the surface alpha.
 */
#include "style/elevation_tint.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<double, double>, 6> kTintOpacities{
    {{0, 0}, {1, 0.05}, {3, 0.08}, {6, 0.11}, {8, 0.12}, {12, 0.14}}};

double tintOpacity(double elevation) {
    if (elevation <= 0) {
        return 0;
    }
    for (size_t i = 1; i < kTintOpacities.size(); ++i) {
        const auto [high, highOpacity] = kTintOpacities[i];
        if (elevation <= high) {
            const auto [low, lowOpacity] = kTintOpacities[i - 1];
            // Elevation 2 falls between 1 and 3, so the opacity is 0.05 + (0.08 - 0.05) * (2 - 1)
            // / (3 - 1) = 0.065.
            return lowOpacity + (highOpacity - lowOpacity) * (elevation - low) / (high - low);
        }
    }
    return kTintOpacities.back().second;
}

}  // namespace

QColor applySurfaceTint(const QColor& surface, const QColor& tint, double elevation) {
    const double opacity = tintOpacity(elevation) * tint.alphaF();
    if (opacity <= 0) {
        return surface;
    }
    auto mix = [opacity](double under, double over) { return under + (over - under) * opacity; };
    return QColor::fromRgbF(mix(surface.redF(), tint.redF()), mix(surface.greenF(), tint.greenF()),
                            mix(surface.blueF(), tint.blueF()), surface.alphaF());
}
