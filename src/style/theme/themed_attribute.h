#pragma once

#include <optional>
#include <string_view>

#include "style/theme/component_theme_keys.h"
#include "style/theme/theme_data.h"

// A key of one kind of component theme. It is made when the program is compiled and must be a
// key of that kind's table, so a misspelt key does not compile instead of silently leaving the
// control's default in place.
template <ComponentThemeKind Kind>
class ThemeKey {
public:
    consteval ThemeKey(const char* name) : name_(name) {  // NOLINT: converts from literals
        if (!isComponentThemeKey(Kind, name_)) {
            throw "not a key of this component theme";
        }
    }
    constexpr std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

// The values a theme gives one kind of component, read the one way every control reads a
// themed attribute: the control's own value, else the component theme's, else a default.
template <ComponentThemeKind Kind>
class ThemedComponent {
public:
    explicit ThemedComponent(const ThemeData& theme) : values_(theme.component(Kind)) {}

    // The theme's value of `key`, when it is set and of type T.
    template <typename T>
    std::optional<T> get(ThemeKey<Kind> key) const {
        const T* value = values_.template get<T>(key.name());
        return value != nullptr ? std::optional<T>(*value) : std::nullopt;
    }
    // The control's own value when it has one, else the theme's.
    template <typename T>
    std::optional<T> ownOr(std::optional<T> own, ThemeKey<Kind> key) const {
        return own ? own : get<T>(key);
    }
    // The control's own value when it has one, else the theme's, else `fallback`.
    template <typename T>
    T ownOr(std::optional<T> own, ThemeKey<Kind> key, const T& fallback) const {
        return ownOr<T>(std::move(own), key).value_or(fallback);
    }
    // The theme's value of `key`, else `fallback`.
    template <typename T>
    T valueOr(ThemeKey<Kind> key, const T& fallback) const {
        return get<T>(key).value_or(fallback);
    }

private:
    const ComponentTheme& values_;
};
