#include "style/color_role.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ColorRole, EveryRoleHasItsOwnKeyThatLeadsBackToIt) {
    std::set<std::string_view> keys;
    for (size_t i = 0; i < kColorRoleCount; ++i) {
        const ColorRole role = ColorRole(i);
        keys.insert(colorRoleKey(role));
        EXPECT_EQ(colorRoleFromKey(colorRoleKey(role)), role) << colorRoleKey(role);
    }
    // The 46 keys of a theme's "color_scheme" object.
    EXPECT_EQ(keys.size(), 46u);
}

struct KeyCase {
    const char* key;
    std::optional<ColorRole> role;
};

const KeyCase kKeyCases[] = {
    {"on_primary_container", ColorRole::onPrimaryContainer},
    {"surface_tint", ColorRole::surfaceTint},
    // The older name sets the role that replaced it.
    {"surface_variant", ColorRole::surfaceContainerHighest},
    // Not keys of the object: the new name, a color name that is not a key, another spelling.
    {"surface_container_highest", std::nullopt},
    {"background", std::nullopt},
    {"onPrimary", std::nullopt},
    {"", std::nullopt},
};

TEST(ColorRole, KeysOfTheColorSchemeObject) {
    for (const KeyCase& c : kKeyCases)
        EXPECT_EQ(colorRoleFromKey(c.key), c.role) << c.key;
}

}  // namespace
