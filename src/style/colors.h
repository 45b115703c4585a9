#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "base/json_value.h"
#include "style/color_scheme_lookup.h"

class Control;
#include "style/widget_state.h"

// A color text: "#RRGGBB", "#AARRGGBB", "0x..." , a theme role name (when a theme is given),
// or a palette name with an optional shade, each optionally followed by "," and an opacity.
// None for absent or empty text and for names that name nothing. Bad hex digits fail the
// control's build.
std::optional<QColor> hexColorFromString(const ColorSchemeLookup* theme,
                                         const std::optional<QString>& text);

// hexColorFromString with a default for a result of none.
std::optional<QColor> parseColor(const ColorSchemeLookup* theme, const std::optional<QString>& text,
                                 std::optional<QColor> fallback = std::nullopt);

// A color text held in a JSON value; anything but a JSON string is read as its text.
std::optional<QColor> colorFromJson(const ColorSchemeLookup* theme, std::optional<JsonValue> json,
                                    std::optional<QColor> fallback = std::nullopt);

// Per-state color: one color text for every state, or an object from states to color texts.
std::optional<WidgetStateProperty<QColor>> widgetStateColorFromJson(
    const ColorSchemeLookup* theme, std::optional<JsonValue> json,
    std::optional<QColor> fallback = std::nullopt);

// The attribute text form of the above; none when the attribute is absent.
std::optional<WidgetStateProperty<QColor>> parseWidgetStateColorText(
    const ColorSchemeLookup* theme, const std::optional<QString>& attributeText);

// Red, green and blue times 0.6, rounded; alpha unchanged.
QColor darken(const QColor& color);

// The attribute's color text read against the theme; the default when absent or unreadable.
std::optional<QColor> parseColor(const Control& control, const QString& attributeName,
                                 const ColorSchemeLookup* theme,
                                 std::optional<QColor> fallback = std::nullopt);

// The attribute as a per-state color; none when it is absent.
std::optional<WidgetStateProperty<QColor>> parseWidgetStateColor(const ColorSchemeLookup* theme,
                                                                 const Control& control,
                                                                 const QString& attributeName);
