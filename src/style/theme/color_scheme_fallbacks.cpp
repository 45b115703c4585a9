/*
 * Turns a scheme with some roles unset into a full one. Every role first takes its given value or
 * opaque black. Then each unset role in the fallback table copies its fallback's already filled
 * value, in table order. Roles that are unset and not named in the table stay black.
 */
#include "style/theme/color_scheme_fallbacks.h"

#include <utility>

namespace {

using R = ColorRole;

// Each role with the role it falls back to, in an order where the fallback is always complete
// before it is used.
constexpr std::pair<ColorRole, ColorRole> kFallbacks[] = {
    {R::primaryContainer, R::primary},
    {R::onPrimaryContainer, R::onPrimary},
    {R::secondaryContainer, R::secondary},
    {R::onSecondaryContainer, R::onSecondary},
    {R::tertiary, R::secondary},
    {R::onTertiary, R::onSecondary},
    {R::tertiaryContainer, R::tertiary},
    {R::onTertiaryContainer, R::onTertiary},
    {R::errorContainer, R::error},
    {R::onErrorContainer, R::onError},
    {R::surfaceContainerHighest, R::surface},
    {R::onSurfaceVariant, R::onSurface},
    {R::outline, R::onSurface},
    {R::outlineVariant, R::onSurface},
    {R::inverseSurface, R::onSurface},
    {R::onInverseSurface, R::surface},
    {R::inversePrimary, R::onPrimary},
    {R::surfaceTint, R::primary},
    {R::primaryFixed, R::primary},
    {R::primaryFixedDim, R::primary},
    {R::onPrimaryFixed, R::onPrimary},
    {R::onPrimaryFixedVariant, R::onPrimary},
    {R::secondaryFixed, R::secondary},
    {R::secondaryFixedDim, R::secondary},
    {R::onSecondaryFixed, R::onSecondary},
    {R::onSecondaryFixedVariant, R::onSecondary},
    {R::tertiaryFixed, R::tertiary},
    {R::tertiaryFixedDim, R::tertiary},
    {R::onTertiaryFixed, R::onTertiary},
    {R::onTertiaryFixedVariant, R::onTertiary},
    {R::surfaceDim, R::surface},
    {R::surfaceBright, R::surface},
    {R::surfaceContainerLowest, R::surface},
    {R::surfaceContainerLow, R::surface},
    {R::surfaceContainer, R::surface},
    {R::surfaceContainerHigh, R::surface},
};

constexpr QRgb kOpaqueBlack = 0xFF000000u;

}  // namespace

ColorScheme completeColorScheme(const PartialColorScheme& partial) {
    ColorScheme scheme;
    scheme.brightness = partial.brightness;
    for (size_t i = 0; i < kColorRoleCount; ++i) {
        // The main roles have no fallback, so a missing primary here stays black and spreads that
        // black to every role that falls back to it.
        scheme.colors[i] = partial.colors[i].value_or(kOpaqueBlack);
    }
    for (const auto& [role, fallback] : kFallbacks) {
        // The test reads `partial`, so a given value is never overwritten, but the copy reads the
        // completed scheme. That is why order matters: with secondary given and tertiary and
        // tertiaryContainer unset, tertiary first copies secondary and then tertiaryContainer
        // copies that, where the reverse order would leave tertiaryContainer black.
        if (!partial.colors[size_t(role)]) {
            scheme[role] = scheme[fallback];
        }
    }
    return scheme;
}
