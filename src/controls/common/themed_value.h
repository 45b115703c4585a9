#pragma once

#include <optional>
#include <string_view>

#include "utils/theme/component_theme.h"

// The value a component theme gives `key`, when it is set and of type T.
template <typename T>
std::optional<T> themedValue(const ComponentTheme& theme, std::string_view key) {
    const T* value = theme.get<T>(key);
    return value != nullptr ? std::optional<T>(*value) : std::nullopt;
}

// The control's own value when it has one, else the theme's.
template <typename T>
std::optional<T> ownOrThemed(std::optional<T> own, const ComponentTheme& theme,
                             std::string_view key) {
    return own ? own : themedValue<T>(theme, key);
}
