/*
 * Declares, for each kind of component theme, the JSON key of its theme and the keys it reads,
 * each paired with the kind of value that key holds. kKinds indexes the tables by
 * ComponentThemeKind, so componentThemeKeys and componentThemeKey reach a kind's table in one
 * step, and isComponentThemeKey searches it linearly. Everything is constexpr, so a key check can
 * run at compile time. The value kind belongs to a key within its table, not to the key's name:
 * "color" is a plain color for an app bar but a state color for a chip.
 */
#pragma once

#include <span>
#include <string_view>

#include "style/theme/component_theme.h"

// How the value of a component theme key is read.
enum class ThemeValueKind {
    color,
    // Which of a plain kind or its state kind a key uses is fixed per table; the search bar reads
    // "bgcolor" as stateColor while the other tables that list it read it as color.
    stateColor,
    textStyle,
    stateTextStyle,
    shape,
    stateShape,
    insets,
    stateInsets,
    constraints,
    borderSide,
    stateBorderSide,
    alignment,
    offset,
    // Used by the button themes' three size keys and the navigation drawer's "indicator_size".
    size,
    stateSize,
    // Used by the button themes' "animation_duration" and the tooltip's three duration keys.
    duration,
    number,
    stateNumber,
    boolean,
    // Used only by the scrollbar's track and thumb visibility.
    stateBool,
    cursor,
    stateCursor,
    // Used only by the segmented button's "selected_icon"; the switch's "thumb_icon" is stateIcon.
    icon,
    stateIcon,
    // Read for "visual_density" in the checkbox, radio, list tile, button family and icon button
    // tables.
    density,
    // Only the icon theme's "shadows" has this kind.
    shadows,
    decoration,
    // Used by the date and time pickers' cancel and confirm buttons and the segmented button's
    // "style".
    buttonStyle,
    menuStyle,
    borderRadius,
    clip,
    strokeCap,
    textAlign,
    dismissDirection,
    mainAxisAlignment,
    sliderInteraction,
    popupMenuPosition,
    snackBarBehavior,
    labelBehavior,
    textCapitalization,
    // Only the chip theme has a brightness key.
    brightness,
    // Only the bottom app bar's "shape" has this kind; every other "shape" is shape or stateShape.
    notchShape,     // "circular" or "auto", exact spelling
    railLabelType,  // "none", "selected" or "all", exact spelling
    triggerMode,    // "manual", "longPress" or "tap", any case
    locale,         // kept as its text
    // Only the button theme's "color_scheme" has this kind.
    colorScheme,    // a color scheme object merged into the theme's scheme
    // Only the tabs theme's "indicator" has this kind.
    derived,        // not read from JSON; set by the component's own rule
};

// One readable key of a component theme and the kind its value is parsed as; spans of these are
// what componentThemeKeys returns.
struct ThemeKeySpec {
    // Points at a string literal with static storage, so it outlives any ComponentTheme that keeps
    // it as a key.
    std::string_view key;
    // The same key name may carry different kinds in different tables.
    ThemeValueKind kind;
};

// The tables are here rather than in a source file so that keys can be checked when a control
// is compiled (see themed_attribute.h).
namespace component_theme_tables {

using K = ThemeValueKind;

// "bgcolor" and "color" are two separate plain color keys; a lookup of one never finds the other.
inline constexpr ThemeKeySpec kAppBar[] = {
    {"bgcolor", K::color},
    {"color", K::color},
    {"foreground_color", K::color},
    {"shadow_color", K::color},
    {"surface_tint_color", K::color},
    {"title_text_style", K::textStyle},
    {"toolbar_text_style", K::textStyle},
    {"shape", K::shape},
    {"elevation", K::number},
    {"scroll_elevation", K::number},
    {"center_title", K::boolean},
    {"title_spacing", K::number},
    {"toolbar_height", K::number},
    {"actions_padding", K::insets},
};
// Holds the only offset-kind key; both sizes are plain numbers.
inline constexpr ThemeKeySpec kBadge[] = {
    {"bgcolor", K::color},     {"text_color", K::color},    {"text_style", K::textStyle},
    {"padding", K::insets},    {"alignment", K::alignment}, {"offset", K::offset},
    {"small_size", K::number}, {"large_size", K::number},
};
// Every value is plain; the content text style is a single style, not a state style.
inline constexpr ThemeKeySpec kBanner[] = {
    {"bgcolor", K::color},
    {"divider_color", K::color},
    {"surface_tint_color", K::color},
    {"shadow_color", K::color},
    {"elevation", K::number},
    {"padding", K::insets},
    {"leading_padding", K::insets},
    {"content_text_style", K::textStyle},
};
// Its "shape" is a notchShape, unlike the "shape" of any other table.
inline constexpr ThemeKeySpec kBottomAppBar[] = {
    {"color", K::color},      {"shadow_color", K::color}, {"surface_tint_color", K::color},
    {"elevation", K::number}, {"height", K::number},      {"padding", K::insets},
    {"shape", K::notchShape},
};
// Modal sheets get their own background color and elevation keys beside the plain ones.
inline constexpr ThemeKeySpec kBottomSheet[] = {
    {"bgcolor", K::color},
    {"shadow_color", K::color},
    {"surface_tint_color", K::color},
    {"drag_handle_color", K::color},
    {"modal_bgcolor", K::color},
    {"modal_barrier_color", K::color},
    {"elevation", K::number},
    {"modal_elevation", K::number},
    {"shape", K::shape},
    {"show_drag_handle", K::boolean},
    {"clip_behavior", K::clip},
    {"size_constraints", K::constraints},
};
// The generic button theme does not use kButtonFamily, and it alone carries a colorScheme key.
inline constexpr ThemeKeySpec kButton[] = {
    {"button_color", K::color},
    {"disabled_color", K::color},
    {"hover_color", K::color},
    {"focus_color", K::color},
    {"highlight_color", K::color},
    {"splash_color", K::color},
    {"color_scheme", K::colorScheme},
    {"aligned_dropdown", K::boolean},
    {"height", K::number},
    {"min_width", K::number},
    {"shape", K::shape},
    {"padding", K::insets},
};
// All seven keys are plain values; "margin" is insets.
inline constexpr ThemeKeySpec kCard[] = {
    {"color", K::color},      {"shadow_color", K::color}, {"surface_tint_color", K::color},
    {"elevation", K::number}, {"shape", K::shape},        {"clip_behavior", K::clip},
    {"margin", K::insets},
};
// Fill, check and overlay colors are state colors, while the border side is a single borderSide.
inline constexpr ThemeKeySpec kCheckbox[] = {
    {"fill_color", K::stateColor},
    {"check_color", K::stateColor},
    {"overlay_color", K::stateColor},
    {"splash_radius", K::number},
    {"visual_density", K::density},
    {"border_side", K::borderSide},
    {"shape", K::shape},
    {"mouse_cursor", K::stateCursor},
};
// "color" is a state color here while every other color in the table is plain.
inline constexpr ThemeKeySpec kChip[] = {
    {"color", K::stateColor},
    {"bgcolor", K::color},
    {"shadow_color", K::color},
    {"surface_tint_color", K::color},
    {"disabled_color", K::color},
    {"selected_color", K::color},
    {"secondary_selected_color", K::color},
    {"selected_shadow_color", K::color},
    {"check_color", K::color},
    {"delete_icon_color", K::color},
    {"elevation", K::number},
    {"click_elevation", K::number},
    {"shape", K::shape},
    {"padding", K::insets},
    {"label_padding", K::insets},
    {"label_text_style", K::textStyle},
    {"secondary_label_text_style", K::textStyle},
    {"border_side", K::borderSide},
    {"brightness", K::brightness},
    {"show_checkmark", K::boolean},
    {"avatar_constraints", K::constraints},
    {"delete_icon_size_constraints", K::constraints},
};
// Row colors and cursors are state-valued; "heading_row_alignment" is the only mainAxisAlignment
// key.
inline constexpr ThemeKeySpec kDataTable[] = {
    {"checkbox_horizontal_margin", K::number},
    {"column_spacing", K::number},
    {"data_row_min_height", K::number},
    {"data_row_max_height", K::number},
    {"data_row_color", K::stateColor},
    {"data_text_style", K::textStyle},
    {"divider_thickness", K::number},
    {"horizontal_margin", K::number},
    {"heading_text_style", K::textStyle},
    {"heading_row_color", K::stateColor},
    {"heading_row_height", K::number},
    {"heading_row_alignment", K::mainAxisAlignment},
    {"data_row_cursor", K::stateCursor},
    {"heading_cell_cursor", K::stateCursor},
    {"decoration", K::decoration},
};
// The largest table: range picker keys sit beside the plain ones, the day, today and year colors
// are state colors, and "locale" is the only locale key anywhere.
inline constexpr ThemeKeySpec kDatePicker[] = {
    {"bgcolor", K::color},
    {"divider_color", K::color},
    {"surface_tint_color", K::color},
    {"shadow_color", K::color},
    {"header_bgcolor", K::color},
    {"header_foreground_color", K::color},
    {"range_picker_bgcolor", K::color},
    {"range_picker_header_bgcolor", K::color},
    {"range_picker_header_foreground_color", K::color},
    {"range_picker_shadow_color", K::color},
    {"range_picker_surface_tint_color", K::color},
    {"range_selection_bgcolor", K::color},
    {"day_bgcolor", K::stateColor},
    {"day_foreground_color", K::stateColor},
    {"day_overlay_color", K::stateColor},
    {"today_bgcolor", K::stateColor},
    {"today_foreground_color", K::stateColor},
    {"year_bgcolor", K::stateColor},
    {"year_foreground_color", K::stateColor},
    {"year_overlay_color", K::stateColor},
    {"range_selection_overlay_color", K::stateColor},
    {"elevation", K::number},
    {"range_picker_elevation", K::number},
    {"shape", K::shape},
    {"range_picker_shape", K::shape},
    {"day_shape", K::stateShape},
    {"today_border_side", K::borderSide},
    {"year_text_style", K::textStyle},
    {"day_text_style", K::textStyle},
    {"weekday_text_style", K::textStyle},
    {"header_headline_text_style", K::textStyle},
    {"header_help_text_style", K::textStyle},
    {"range_picker_header_headline_text_style", K::textStyle},
    {"range_picker_header_help_text_style", K::textStyle},
    {"cancel_button_style", K::buttonStyle},
    {"confirm_button_style", K::buttonStyle},
    {"locale", K::locale},
};
// Both text styles are single styles, and every value here is plain.
inline constexpr ThemeKeySpec kDialog[] = {
    {"bgcolor", K::color},
    {"shadow_color", K::color},
    {"surface_tint_color", K::color},
    {"icon_color", K::color},
    {"barrier_color", K::color},
    {"elevation", K::number},
    {"shape", K::shape},
    {"title_text_style", K::textStyle},
    {"content_text_style", K::textStyle},
    {"alignment", K::alignment},
    {"actions_padding", K::insets},
    {"inset_padding", K::insets},
    {"clip_behavior", K::clip},
};
// Every value except the color is a plain number.
inline constexpr ThemeKeySpec kDivider[] = {
    {"color", K::color},           {"space", K::number},           {"thickness", K::number},
    {"leading_indent", K::number}, {"trailing_indent", K::number},
};
// "menu_style" is the only menuStyle key in any table.
inline constexpr ThemeKeySpec kDropdownMenu[] = {
    {"menu_style", K::menuStyle},
    {"text_style", K::textStyle},
};
// The four button themes; the icon button theme drops the icon colors and the text style and
// adds three overlay colors.
#define VANU_BUTTON_THEME_KEYS                                                                    \
    {"foreground_color", K::color}, {"bgcolor", K::color}, {"shadow_color", K::color},            \
        {"surface_tint_color", K::color}, {"overlay_color", K::color},                            \
        {"disabled_foreground_color", K::color}, {"disabled_bgcolor", K::color},                  \
        {"elevation", K::number}, {"padding", K::insets}, {"shape", K::shape},                    \
        {"border_side", K::borderSide}, {"icon_size", K::number}, {"alignment", K::alignment},    \
        {"visual_density", K::density}, {"enable_feedback", K::boolean},                          \
        {"animation_duration", K::duration}, {"enabled_mouse_cursor", K::cursor},                 \
        {"disabled_mouse_cursor", K::cursor}, {"fixed_size", K::size}, {"minimum_size", K::size}, \
    {                                                                                             \
        "maximum_size", K::size                                                                   \
    }
// Shared by the elevated, outlined, text and filled button kinds, so componentThemeKeys returns
// the same 24 keys for all four.
inline constexpr ThemeKeySpec kButtonFamily[] = {
    VANU_BUTTON_THEME_KEYS,
    {"icon_color", K::color},
    {"disabled_icon_color", K::color},
    {"text_style", K::textStyle},
};
// Also 24 keys. "text_style" fails isComponentThemeKey for the icon button kind but passes for any
// of the button family kinds.
inline constexpr ThemeKeySpec kIconButton[] = {
    VANU_BUTTON_THEME_KEYS,
    {"focus_color", K::color},
    {"highlight_color", K::color},
    {"hover_color", K::color},
};
#undef VANU_BUTTON_THEME_KEYS
// Expanded and collapsed looks are separate plain color keys, not state colors.
inline constexpr ThemeKeySpec kExpansionTile[] = {
    {"bgcolor", K::color},
    {"icon_color", K::color},
    {"text_color", K::color},
    {"collapsed_bgcolor", K::color},
    {"collapsed_icon_color", K::color},
    {"collapsed_text_color", K::color},
    {"tile_padding", K::insets},
    {"controls_padding", K::insets},
    {"expanded_alignment", K::alignment},
    {"clip_behavior", K::clip},
};
// Each elevation is its own plain number, and four separate constraints keys sit side by side.
inline constexpr ThemeKeySpec kFloatingActionButton[] = {
    {"bgcolor", K::color},
    {"foreground_color", K::color},
    {"hover_color", K::color},
    {"focus_color", K::color},
    {"splash_color", K::color},
    {"elevation", K::number},
    {"focus_elevation", K::number},
    {"hover_elevation", K::number},
    {"highlight_elevation", K::number},
    {"disabled_elevation", K::number},
    {"shape", K::shape},
    {"enable_feedback", K::boolean},
    {"extended_padding", K::insets},
    {"extended_text_style", K::textStyle},
    {"extended_icon_label_spacing", K::number},
    {"icon_size", K::number},
    {"mouse_cursor", K::stateCursor},
    {"size_constraints", K::constraints},
    {"small_size_constraints", K::constraints},
    {"large_size_constraints", K::constraints},
    {"extended_size_constraints", K::constraints},
};
// "fill", "weight", "grade" and "optical_size" are plain numbers.
inline constexpr ThemeKeySpec kIcon[] = {
    {"color", K::color},         {"size", K::number},
    {"opacity", K::number},      {"fill", K::number},
    {"weight", K::number},       {"grade", K::number},
    {"optical_size", K::number}, {"apply_text_scaling", K::boolean},
    {"shadows", K::shadows},
};
// Only the mouse cursor is state-valued; all colors and text styles are single values.
inline constexpr ThemeKeySpec kListTile[] = {
    {"icon_color", K::color},
    {"text_color", K::color},
    {"bgcolor", K::color},
    {"selected_color", K::color},
    {"selected_tile_color", K::color},
    {"shape", K::shape},
    {"content_padding", K::insets},
    {"is_three_line", K::boolean},
    {"dense", K::boolean},
    {"enable_feedback", K::boolean},
    {"visual_density", K::density},
    {"title_text_style", K::textStyle},
    {"subtitle_text_style", K::textStyle},
    {"leading_and_trailing_text_style", K::textStyle},
    {"min_vertical_padding", K::number},
    {"horizontal_spacing", K::number},
    {"min_leading_width", K::number},
    {"min_tile_height", K::number},
    {"mouse_cursor", K::stateCursor},
};
// "label_text_style" is a state text style here, and "label_behavior" is the only labelBehavior
// key.
inline constexpr ThemeKeySpec kNavigationBar[] = {
    {"bgcolor", K::color},
    {"shadow_color", K::color},
    {"surface_tint_color", K::color},
    {"indicator_color", K::color},
    {"overlay_color", K::stateColor},
    {"elevation", K::number},
    {"height", K::number},
    {"label_text_style", K::stateTextStyle},
    {"indicator_shape", K::shape},
    {"label_behavior", K::labelBehavior},
    {"label_padding", K::insets},
};
// "indicator_size" has the size kind rather than a number.
inline constexpr ThemeKeySpec kNavigationDrawer[] = {
    {"bgcolor", K::color},
    {"shadow_color", K::color},
    {"surface_tint_color", K::color},
    {"indicator_color", K::color},
    {"elevation", K::number},
    {"indicator_size", K::size},
    {"tile_height", K::number},
    {"label_text_style", K::stateTextStyle},
    {"indicator_shape", K::shape},
};
// "group_alignment" is a number rather than an alignment; selected and unselected labels are two
// plain text style keys.
inline constexpr ThemeKeySpec kNavigationRail[] = {
    {"bgcolor", K::color},
    {"indicator_color", K::color},
    {"elevation", K::number},
    {"selected_label_text_style", K::textStyle},
    {"unselected_label_text_style", K::textStyle},
    {"min_width", K::number},
    {"min_extended_width", K::number},
    {"group_alignment", K::number},
    {"label_type", K::railLabelType},
    {"indicator_shape", K::shape},
    {"use_indicator", K::boolean},
};
// Has both a plain "text_style" and a state-valued "label_text_style".
inline constexpr ThemeKeySpec kPopupMenu[] = {
    {"color", K::color},
    {"surface_tint_color", K::color},
    {"shadow_color", K::color},
    {"icon_color", K::color},
    {"text_style", K::textStyle},
    {"label_text_style", K::stateTextStyle},
    {"enable_feedback", K::boolean},
    {"elevation", K::number},
    {"icon_size", K::number},
    {"menu_position", K::popupMenuPosition},
    {"mouse_cursor", K::stateCursor},
    {"shape", K::shape},
    {"menu_padding", K::insets},
};
// "border_radius" shares the borderRadius kind only with the tabs' indicator radius; "year_2023"
// is a plain boolean, as in the slider.
inline constexpr ThemeKeySpec kProgressIndicator[] = {
    {"color", K::color},
    {"circular_track_color", K::color},
    {"linear_track_color", K::color},
    {"refresh_bgcolor", K::color},
    {"stop_indicator_color", K::color},
    {"linear_min_height", K::number},
    {"border_radius", K::borderRadius},
    {"track_gap", K::number},
    {"circular_track_padding", K::insets},
    {"size_constraints", K::constraints},
    {"stop_indicator_radius", K::number},
    {"stroke_align", K::number},
    {"stroke_cap", K::strokeCap},
    {"stroke_width", K::number},
    {"year_2023", K::boolean},
};
// Has no check color, border side or shape, unlike the checkbox table.
inline constexpr ThemeKeySpec kRadio[] = {
    {"fill_color", K::stateColor},  {"overlay_color", K::stateColor}, {"splash_radius", K::number},
    {"visual_density", K::density}, {"mouse_cursor", K::stateCursor},
};
// The only table with stateBool keys; thickness is a stateNumber while radius and margins are
// plain numbers.
inline constexpr ThemeKeySpec kScrollbar[] = {
    {"track_visibility", K::stateBool},
    {"thumb_visibility", K::stateBool},
    {"track_color", K::stateColor},
    {"track_border_color", K::stateColor},
    {"thumb_color", K::stateColor},
    {"thickness", K::stateNumber},
    {"radius", K::number},
    {"cross_axis_margin", K::number},
    {"main_axis_margin", K::number},
    {"min_thumb_length", K::number},
    {"interactive", K::boolean},
};
// Every key is state-valued except text capitalization and size constraints.
inline constexpr ThemeKeySpec kSearchBar[] = {
    {"bgcolor", K::stateColor},
    {"shadow_color", K::stateColor},
    {"surface_tint_color", K::stateColor},
    {"overlay_color", K::stateColor},
    {"elevation", K::stateNumber},
    {"text_style", K::stateTextStyle},
    {"hint_style", K::stateTextStyle},
    {"shape", K::stateShape},
    {"padding", K::stateInsets},
    {"border_side", K::stateBorderSide},
    {"text_capitalization", K::textCapitalization},
    {"size_constraints", K::constraints},
};
// Every value is plain, unlike the search bar's.
inline constexpr ThemeKeySpec kSearchView[] = {
    {"bgcolor", K::color},
    {"surface_tint_color", K::color},
    {"divider_color", K::color},
    {"elevation", K::number},
    {"header_height", K::number},
    {"header_text_style", K::textStyle},
    {"header_hint_text_style", K::textStyle},
    {"shape", K::shape},
    {"border_side", K::borderSide},
    {"size_constraints", K::constraints},
    {"padding", K::insets},
    {"bar_padding", K::insets},
    {"shrink_wrap", K::boolean},
};
// Its "style" is a whole buttonStyle rather than separate keys.
inline constexpr ThemeKeySpec kSegmentedButton[] = {
    {"selected_icon", K::icon},
    {"style", K::buttonStyle},
};
// Disabled variants are separate plain colors; "thumb_size" is the only stateSize key.
inline constexpr ThemeKeySpec kSlider[] = {
    {"active_track_color", K::color},
    {"inactive_track_color", K::color},
    {"secondary_active_track_color", K::color},
    {"thumb_color", K::color},
    {"overlay_color", K::color},
    {"value_indicator_color", K::color},
    {"value_indicator_stroke_color", K::color},
    {"disabled_thumb_color", K::color},
    {"active_tick_mark_color", K::color},
    {"inactive_tick_mark_color", K::color},
    {"disabled_active_tick_mark_color", K::color},
    {"disabled_inactive_tick_mark_color", K::color},
    {"disabled_active_track_color", K::color},
    {"disabled_inactive_track_color", K::color},
    {"disabled_secondary_active_track_color", K::color},
    {"overlapping_shape_stroke_color", K::color},
    {"value_indicator_text_style", K::textStyle},
    {"mouse_cursor", K::stateCursor},
    {"min_thumb_separation", K::number},
    {"track_height", K::number},
    {"track_gap", K::number},
    {"padding", K::insets},
    {"interaction", K::sliderInteraction},
    {"thumb_size", K::stateSize},
    {"year_2023", K::boolean},
};
// Holds the only snackBarBehavior and dismissDirection keys.
inline constexpr ThemeKeySpec kSnackBar[] = {
    {"bgcolor", K::color},
    {"action_text_color", K::color},
    {"action_bgcolor", K::color},
    {"close_icon_color", K::color},
    {"disabled_action_text_color", K::color},
    {"disabled_action_bgcolor", K::color},
    {"elevation", K::number},
    {"shape", K::shape},
    {"behavior", K::snackBarBehavior},
    {"content_text_style", K::textStyle},
    {"width", K::number},
    {"inset_padding", K::insets},
    {"dismiss_direction", K::dismissDirection},
    {"show_close_icon", K::boolean},
    {"action_overflow_threshold", K::number},
};
// "thumb_icon" is the only stateIcon key; all four colors are state colors.
inline constexpr ThemeKeySpec kSwitch[] = {
    {"thumb_color", K::stateColor},
    {"track_color", K::stateColor},
    {"overlay_color", K::stateColor},
    {"track_outline_color", K::stateColor},
    {"track_outline_width", K::stateNumber},
    {"thumb_icon", K::stateIcon},
    {"splash_radius", K::number},
    {"mouse_cursor", K::stateCursor},
    {"padding", K::insets},
};
// "indicator" stays in the list, so isComponentThemeKey accepts it though its kind is derived.
inline constexpr ThemeKeySpec kTabs[] = {
    {"indicator_color", K::color},
    {"divider_color", K::color},
    {"label_color", K::color},
    {"unselected_label_color", K::color},
    {"overlay_color", K::stateColor},
    {"indicator_tab_size", K::boolean},
    {"indicator_border_radius", K::borderRadius},
    {"indicator_border_side", K::borderSide},
    {"indicator_padding", K::insets},
    {"mouse_cursor", K::stateCursor},
    {"label_padding", K::insets},
    {"divider_height", K::number},
    {"label_text_style", K::textStyle},
    {"unselected_label_text_style", K::textStyle},
    {"indicator", K::derived},
};
// Only the separator color and its text style are state-valued.
inline constexpr ThemeKeySpec kTimePicker[] = {
    {"bgcolor", K::color},
    {"day_period_color", K::color},
    {"day_period_text_color", K::color},
    {"dial_bgcolor", K::color},
    {"dial_hand_color", K::color},
    {"dial_text_color", K::color},
    {"entry_mode_icon_color", K::color},
    {"hour_minute_color", K::color},
    {"hour_minute_text_color", K::color},
    {"time_selector_separator_color", K::stateColor},
    {"elevation", K::number},
    {"padding", K::insets},
    {"shape", K::shape},
    {"day_period_shape", K::shape},
    {"hour_minute_shape", K::shape},
    {"day_period_border_side", K::borderSide},
    {"day_period_text_style", K::textStyle},
    {"dial_text_style", K::textStyle},
    {"help_text_style", K::textStyle},
    {"hour_minute_text_style", K::textStyle},
    {"time_selector_separator_text_style", K::stateTextStyle},
    {"cancel_button_style", K::buttonStyle},
    {"confirm_button_style", K::buttonStyle},
};
// Holds three duration keys and, with the data table, the only decoration keys.
inline constexpr ThemeKeySpec kTooltip[] = {
    {"height", K::number},           {"padding", K::insets},
    {"margin", K::insets},           {"vertical_offset", K::number},
    {"prefer_below", K::boolean},    {"exclude_from_semantics", K::boolean},
    {"enable_feedback", K::boolean}, {"text_style", K::textStyle},
    {"text_align", K::textAlign},    {"trigger_mode", K::triggerMode},
    {"wait_duration", K::duration},  {"show_duration", K::duration},
    {"exit_duration", K::duration},  {"decoration", K::decoration},
};

// One entry a kind, in the order of ComponentThemeKind: the kind's key in the theme JSON and
// the keys its theme reads.
struct KindTable {
    std::string_view themeKey;
    // A view of one of the static tables above; the four button family kinds share one.
    std::span<const ThemeKeySpec> keys;
};
// Sized by kComponentThemeCount and indexed by size_t(kind), so badge, enumerator 1, gets
// "badge_theme". An extra entry fails to compile, but a missing one would compile as an empty key
// and table, so order and count must follow the enum.
inline constexpr KindTable kKinds[kComponentThemeCount] = {
    {"appbar_theme", kAppBar},
    {"badge_theme", kBadge},
    {"banner_theme", kBanner},
    {"bottom_app_bar_theme", kBottomAppBar},
    {"bottom_sheet_theme", kBottomSheet},
    {"button_theme", kButton},
    {"card_theme", kCard},
    {"checkbox_theme", kCheckbox},
    {"chip_theme", kChip},
    {"data_table_theme", kDataTable},
    {"date_picker_theme", kDatePicker},
    {"dialog_theme", kDialog},
    {"divider_theme", kDivider},
    {"dropdown_menu_theme", kDropdownMenu},
    {"elevated_button_theme", kButtonFamily},
    {"outlined_button_theme", kButtonFamily},
    {"text_button_theme", kButtonFamily},
    {"filled_button_theme", kButtonFamily},
    {"icon_button_theme", kIconButton},
    {"expansion_tile_theme", kExpansionTile},
    {"floating_action_button_theme", kFloatingActionButton},
    {"icon_theme", kIcon},
    {"list_tile_theme", kListTile},
    {"navigation_bar_theme", kNavigationBar},
    {"navigation_drawer_theme", kNavigationDrawer},
    {"navigation_rail_theme", kNavigationRail},
    {"popup_menu_theme", kPopupMenu},
    {"progress_indicator_theme", kProgressIndicator},
    {"radio_theme", kRadio},
    {"scrollbar_theme", kScrollbar},
    {"search_bar_theme", kSearchBar},
    {"search_view_theme", kSearchView},
    {"segmented_button_theme", kSegmentedButton},
    {"slider_theme", kSlider},
    {"snackbar_theme", kSnackBar},
    {"switch_theme", kSwitch},
    {"tabs_theme", kTabs},
    {"time_picker_theme", kTimePicker},
    {"tooltip_theme", kTooltip},
};

}  // namespace component_theme_tables

// The keys that a kind of component theme reads, with their kinds.
constexpr std::span<const ThemeKeySpec> componentThemeKeys(ComponentThemeKind kind) {
    // For the elevated, outlined, text and filled button kinds this is the same span.
    return component_theme_tables::kKinds[size_t(kind)].keys;
}

// Whether `key` is a key of the kind's theme.
constexpr bool isComponentThemeKey(ComponentThemeKind kind, std::string_view key) {
    // For the divider kind "space" gives true and "margin" false, though "margin" is a card key.
    for (const ThemeKeySpec& spec : componentThemeKeys(kind)) {
        if (spec.key == key) {
            return true;
        }
    }
    // Reached on no match, and at once for an empty table.
    return false;
}
