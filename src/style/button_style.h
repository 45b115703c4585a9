/*
 * Declares the button style model and its parsers. ButtonStyle holds what a "style" attribute
 * sets, with each property optional so that an unset key stays distinct from a set one.
 * ButtonStyleDefaults carries the caller's fallbacks, which the parser folds into the per-state
 * properties. VisualDensity lists the values the "visual_density" key accepts.
 */
#pragma once

#include <QColor>
#include <chrono>
#include <optional>

#include "base/json_value.h"
#include "style/color_scheme_lookup.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/mouse_cursor.h"
#include "style/text_style.h"
#include "style/widget_state.h"

class Control;

// Parsing goes by name through densityNames, not by enumerator order.
enum class VisualDensity { adaptivePlatformDensity, comfortable, compact, standard };

// What a button draws with in each interaction state. An absent key leaves the button's own
// default in place.
struct ButtonStyle {
    std::optional<WidgetStateProperty<QColor>> foregroundColor;
    std::optional<WidgetStateProperty<QColor>> backgroundColor;
    std::optional<WidgetStateProperty<QColor>> overlayColor;
    std::optional<WidgetStateProperty<QColor>> shadowColor;
    std::optional<WidgetStateProperty<QColor>> surfaceTintColor;
    std::optional<WidgetStateProperty<QColor>> iconColor;
    std::optional<WidgetStateProperty<double>> elevation;
    std::optional<WidgetStateProperty<EdgeInsets>> padding;
    std::optional<WidgetStateProperty<BorderSide>> side;
    std::optional<WidgetStateProperty<OutlinedBorder>> shape;
    std::optional<WidgetStateProperty<TextStyle>> textStyle;
    std::optional<WidgetStateProperty<double>> iconSize;
    std::optional<WidgetStateProperty<MouseCursor>> mouseCursor;
    std::optional<std::chrono::milliseconds> animationDuration;
    std::optional<Alignment> alignment;
    std::optional<bool> enableFeedback;
    std::optional<VisualDensity> visualDensity;
    // Compared member by member, so two styles built from the same JSON, theme and defaults
    // compare equal.
    bool operator==(const ButtonStyle&) const = default;
};

// The caller's defaults: the value of a per-state property in states its map does not name.
struct ButtonStyleDefaults {
    // Single values rather than per-state ones. There is no icon color here because the icon color
    // falls back to foregroundColor.
    std::optional<QColor> foregroundColor;
    std::optional<QColor> backgroundColor;
    std::optional<QColor> overlayColor;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<double> elevation;
    std::optional<EdgeInsets> padding;
    std::optional<BorderSide> side;
    std::optional<OutlinedBorder> shape;
};

std::optional<VisualDensity> parseVisualDensity(const std::optional<QString>& text);

std::optional<ButtonStyle> buttonStyleFromJson(const ColorSchemeLookup* theme,
                                               std::optional<JsonValue> json,
                                               const ButtonStyleDefaults& defaults = {});
// Reads "style".
std::optional<ButtonStyle> parseButtonStyle(const ColorSchemeLookup* theme, const Control& control,
                                            const ButtonStyleDefaults& defaults = {});
