#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The roles of a Material 3 color scheme.
enum class ColorRole {
    primary,
    onPrimary,
    primaryContainer,
    onPrimaryContainer,
    secondary,
    onSecondary,
    secondaryContainer,
    onSecondaryContainer,
    tertiary,
    onTertiary,
    tertiaryContainer,
    onTertiaryContainer,
    error,
    onError,
    errorContainer,
    onErrorContainer,
    surface,
    onSurface,
    onSurfaceVariant,
    outline,
    outlineVariant,
    shadow,
    scrim,
    inverseSurface,
    onInverseSurface,
    inversePrimary,
    surfaceTint,
    primaryFixed,
    primaryFixedDim,
    onPrimaryFixed,
    onPrimaryFixedVariant,
    secondaryFixed,
    secondaryFixedDim,
    onSecondaryFixed,
    onSecondaryFixedVariant,
    tertiaryFixed,
    tertiaryFixedDim,
    onTertiaryFixed,
    onTertiaryFixedVariant,
    surfaceDim,
    surfaceBright,
    surfaceContainerLowest,
    surfaceContainerLow,
    surfaceContainer,
    surfaceContainerHigh,
    surfaceContainerHighest,
};

constexpr std::size_t kColorRoleCount = std::size_t(ColorRole::surfaceContainerHighest) + 1;

// The role's key in theme JSON ("on_primary_container"). Surface container highest goes by its
// older name, "surface_variant".
std::string_view colorRoleKey(ColorRole role);

// The role a theme JSON key sets; none for any other text.
std::optional<ColorRole> colorRoleFromKey(std::string_view key);
