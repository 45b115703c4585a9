/*
 * Keeps a component theme's values as a key list searched linearly; setting a present key replaces
 * its value in place, and a new key is appended.
 */
#include "style/theme/component_theme.h"

#include <algorithm>

bool ComponentTheme::has(std::string_view key) const {
    return std::any_of(values_.begin(), values_.end(),
                       [key](const auto& entry) { return entry.first == key; });
}

void ComponentTheme::set(std::string_view key, ThemeValue value) {
    for (auto& entry : values_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    values_.emplace_back(key, std::move(value));
}
