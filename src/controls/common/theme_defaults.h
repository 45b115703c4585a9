#pragma once

#include <QColor>
#include <string_view>

#include "utils/theme/component_theme.h"

// A component theme's value for `key`, or the control's own default when the theme sets none.
template <typename T>
T themeValueOr(const ComponentTheme& theme, std::string_view key, const T& fallback) {
    const T* value = theme.template get<T>(key);
    return value ? *value : fallback;
}
