#include "style/theme/component_theme_keys.h"

namespace {

// In the order of ComponentThemeKind.
constexpr std::string_view kThemeKeys[kComponentThemeCount] = {
    "appbar_theme",
    "badge_theme",
    "banner_theme",
    "bottom_app_bar_theme",
    "bottom_sheet_theme",
    "button_theme",
    "card_theme",
    "checkbox_theme",
    "chip_theme",
    "data_table_theme",
    "date_picker_theme",
    "dialog_theme",
    "divider_theme",
    "dropdown_menu_theme",
    "elevated_button_theme",
    "outlined_button_theme",
    "text_button_theme",
    "filled_button_theme",
    "icon_button_theme",
    "expansion_tile_theme",
    "floating_action_button_theme",
    "icon_theme",
    "list_tile_theme",
    "navigation_bar_theme",
    "navigation_drawer_theme",
    "navigation_rail_theme",
    "popup_menu_theme",
    "progress_indicator_theme",
    "radio_theme",
    "scrollbar_theme",
    "search_bar_theme",
    "search_view_theme",
    "segmented_button_theme",
    "slider_theme",
    "snackbar_theme",
    "switch_theme",
    "tabs_theme",
    "time_picker_theme",
    "tooltip_theme",
};

}  // namespace

std::string_view componentThemeKey(ComponentThemeKind kind) {
    return kThemeKeys[size_t(kind)];
}
