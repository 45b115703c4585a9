/*
 * Holds whole-theme equality and the table that maps each theme color to its key in theme JSON.
 */
#include "style/theme/theme_data.h"

namespace {

// The table is indexed by the ThemeColor value, so its entries must stay in the enum's order, one
// for each of its eighteen colors.
constexpr std::string_view kThemeColorKeys[kThemeColorCount] = {
    "splash_color",
    "highlight_color",
    "hover_color",
    "focus_color",
    "unselected_control_color",
    "disabled_color",
    "canvas_color",
    "scaffold_bgcolor",
    "card_color",
    "divider_color",
    "dialog_bgcolor",
    "indicator_color",
    "hint_color",
    "shadow_color",
    "secondary_header_color",
    "primary_color",
    "primary_color_light",
    "primary_color_dark",
};

}  // namespace

// Compares each of the twelve data fields, including the component themes and the optional overlay
// style.
bool ThemeData::operator==(const ThemeData& other) const {
    return brightness == other.brightness && useMaterial3 == other.useMaterial3 &&
           fontFamily == other.fontFamily && colorScheme == other.colorScheme &&
           textTheme == other.textTheme && primaryTextTheme == other.primaryTextTheme &&
           visualDensity == other.visualDensity && pageTransitions == other.pageTransitions &&
           colors == other.colors && components == other.components &&
           systemOverlayStyle == other.systemOverlayStyle && cupertino == other.cupertino;
}

std::string_view themeColorKey(ThemeColor which) {
    return kThemeColorKeys[size_t(which)];
}
