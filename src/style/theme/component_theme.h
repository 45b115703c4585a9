#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "style/theme/theme_value.h"

// The kinds of Material component whose look a theme sets, one theme JSON key each.
enum class ComponentThemeKind {
    appBar,
    badge,
    banner,
    bottomAppBar,
    bottomSheet,
    button,
    card,
    checkbox,
    chip,
    dataTable,
    datePicker,
    dialog,
    divider,
    dropdownMenu,
    elevatedButton,
    outlinedButton,
    textButton,
    filledButton,
    iconButton,
    expansionTile,
    floatingActionButton,
    icon,
    listTile,
    navigationBar,
    navigationDrawer,
    navigationRail,
    popupMenu,
    progressIndicator,
    radio,
    scrollbar,
    searchBar,
    searchView,
    segmentedButton,
    slider,
    snackBar,
    switch_,
    tabs,
    timePicker,
    tooltip,
};

constexpr size_t kComponentThemeCount = size_t(ComponentThemeKind::tooltip) + 1;

// The theme JSON key of a kind ("appbar_theme").
std::string_view componentThemeKey(ComponentThemeKind kind);

// The values a theme gives one kind of component, by their theme JSON key. A key without a
// value leaves the component's own default in place.
class ComponentTheme {
public:
    // The value of `key` when it is set and of type T.
    template <typename T>
    const T* get(std::string_view key) const {
        for (const auto& [k, value] : values_) {
            if (k == key) {
                return std::get_if<T>(&value);
            }
        }
        return nullptr;
    }
    bool has(std::string_view key) const;
    bool empty() const { return values_.empty(); }
    size_t size() const { return values_.size(); }

    // Replaces the value of `key` (a key of the kind's table, which outlives the theme).
    void set(std::string_view key, ThemeValue value);

    bool operator==(const ComponentTheme&) const = default;

private:
    std::vector<std::pair<std::string_view, ThemeValue>> values_;
};
