/*
 * Maps ColorRole values to theme JSON keys and back through one string table indexed by the enum's
 * numeric value. Position i of the table must hold the key of ColorRole(i), so adding or
 * reordering an enumerator needs the same change here.
 */
#include "style/color_role.h"

#include <array>

namespace {

// In the order of ColorRole. Surface container highest is set by the key "surface_variant", the
// role's older name; "surface_container_highest" is not a key.
constexpr std::array<std::string_view, kColorRoleCount> kKeys = {
    "primary",
    "on_primary",
    "primary_container",
    "on_primary_container",
    "secondary",
    "on_secondary",
    "secondary_container",
    "on_secondary_container",
    "tertiary",
    "on_tertiary",
    "tertiary_container",
    "on_tertiary_container",
    "error",
    "on_error",
    "error_container",
    "on_error_container",
    "surface",
    "on_surface",
    "on_surface_variant",
    "outline",
    "outline_variant",
    "shadow",
    "scrim",
    "inverse_surface",
    "on_inverse_surface",
    "inverse_primary",
    "surface_tint",
    "primary_fixed",
    "primary_fixed_dim",
    "on_primary_fixed",
    "on_primary_fixed_variant",
    "secondary_fixed",
    "secondary_fixed_dim",
    "on_secondary_fixed",
    "on_secondary_fixed_variant",
    "tertiary_fixed",
    "tertiary_fixed_dim",
    "on_tertiary_fixed",
    "on_tertiary_fixed_variant",
    "surface_dim",
    "surface_bright",
    "surface_container_lowest",
    "surface_container_low",
    "surface_container",
    "surface_container_high",
    "surface_variant",
};

}  // namespace

// Indexes directly with no range check, so role must be a declared enumerator.
std::string_view colorRoleKey(ColorRole role) {
    return kKeys[std::size_t(role)];
}

// A linear scan with exact, case-sensitive comparison. For example, "surface_variant" returns
// ColorRole(45), surfaceContainerHighest; an empty or unknown key returns none.
std::optional<ColorRole> colorRoleFromKey(std::string_view key) {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == key)
            return ColorRole(i);
    return std::nullopt;
}
