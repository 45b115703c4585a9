/*
 * Turns a Material elevation into two box shadows. levelAt finds the shadow geometry for an
 * elevation by linear interpolation between the rows of the level table, or by scaling the top row
 * beyond it. boxShadow turns one shadow's geometry into a BoxShadow whose colour alpha is reduced
 * by a fixed opacity. elevationShadows returns the ambient shadow first and the key shadow second.
 */
#include "painting/material_elevation.h"

#include <array>

namespace {

// Vertical offset, blur radius and spread, all in logical pixels.
struct Shadow {
    double dy;
    double blur;
    double spread;
};

// Material 3's elevation levels (in logical pixels) with their key and ambient shadows.
struct Level {
    double elevation;
    Shadow key;
    Shadow ambient;
};

// Rows must ascend by elevation, because levelAt searches them in order and interpolates between
// neighbours.
constexpr std::array<Level, 6> kLevels{{
    {0, {0, 0, 0}, {0, 0, 0}},
    {1, {1, 2, 0}, {1, 3, 1}},
    {3, {1, 2, 0}, {2, 6, 2}},
    {6, {1, 3, 0}, {4, 8, 3}},
    {8, {2, 3, 0}, {6, 10, 4}},
    {12, {4, 4, 0}, {8, 12, 6}},
}};

constexpr double kKeyOpacity = 0.3;
constexpr double kAmbientOpacity = 0.15;

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

Shadow mix(const Shadow& a, const Shadow& b, double t) {
    return {mix(a.dy, b.dy, t), mix(a.blur, b.blur, t), mix(a.spread, b.spread, t)};
}

// The level at `elevation`, between the two nearest levels; beyond the highest one the
// shadows keep growing in proportion.
Level levelAt(double elevation) {
    const Level& top = kLevels.back();
    // Beyond the top row, every value scales with elevation. At elevation 24, grow is 2, giving
    // key dy 8 and blur 8, and ambient dy 16, blur 24 and spread 12.
    if (elevation >= top.elevation) {
        const double grow = elevation / top.elevation;
        return {elevation,
                {top.key.dy * grow, top.key.blur * grow, top.key.spread * grow},
                {top.ambient.dy * grow, top.ambient.blur * grow, top.ambient.spread * grow}};
    }
    for (size_t i = 1; i < kLevels.size(); ++i) {
        const Level& high = kLevels[i];
        if (elevation <= high.elevation) {
            const Level& low = kLevels[i - 1];
            // At elevation 2, between rows 1 and 3, t is 0.5. The ambient shadow becomes dy 1.5,
            // blur 4.5 and spread 1.5; the key shadow stays 1, 2, 0.
            const double t = (elevation - low.elevation) / (high.elevation - low.elevation);
            return {elevation, mix(low.key, high.key, t), mix(low.ambient, high.ambient, t)};
        }
    }
    // Reached only when every comparison fails, as for a NaN elevation.
    return kLevels.front();
}

BoxShadow boxShadow(const Shadow& shadow, QColor color, double opacity) {
    // The colour's own alpha is multiplied by the shadow's opacity, so a half-transparent colour
    // casts shadows half as strong.
    color.setAlphaF(float(color.alphaF() * opacity));
    BoxShadow result;
    result.color = color;
    result.offset = {0, shadow.dy};
    result.blurRadius = shadow.blur;
    result.spreadRadius = shadow.spread;
    return result;
}

}  // namespace

std::vector<BoxShadow> elevationShadows(double elevation, const QColor& shadowColor) {
    // No shadows for a non-positive elevation or a fully transparent colour.
    if (elevation <= 0 || shadowColor.alpha() == 0) {
        return {};
    }
    const Level level = levelAt(elevation);
    // The ambient shadow comes first, so the sharper key shadow is painted over it.
    return {boxShadow(level.ambient, shadowColor, kAmbientOpacity),
            boxShadow(level.key, shadowColor, kKeyOpacity)};
}
