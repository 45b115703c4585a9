/*
 * Maps a component kind to its theme JSON key by indexing the kind table.
 */
#include "style/theme/component_theme_keys.h"

std::string_view componentThemeKey(ComponentThemeKind kind) {
    return component_theme_tables::kKinds[size_t(kind)].themeKey;
}
