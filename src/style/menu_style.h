/*
 * Declares MenuStyle and its two readers. Each field holds an optional per-state value (colors,
 * elevation, padding, border side, shape, cursor), plus one plain optional alignment. An unset
 * field means the JSON named no value for it, and the defaulted equality compares every field.
 */
#pragma once

#include <QColor>
#include <optional>

#include "base/json_value.h"
#include "style/color_scheme_lookup.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/mouse_cursor.h"
#include "style/widget_state.h"

class Control;

// The look of a menu's surface in each interaction state.
struct MenuStyle {
    std::optional<WidgetStateProperty<QColor>> backgroundColor;
    std::optional<WidgetStateProperty<QColor>> shadowColor;
    std::optional<WidgetStateProperty<QColor>> surfaceTintColor;
    std::optional<WidgetStateProperty<double>> elevation;
    std::optional<WidgetStateProperty<EdgeInsets>> padding;
    std::optional<WidgetStateProperty<BorderSide>> side;
    std::optional<WidgetStateProperty<OutlinedBorder>> shape;
    std::optional<WidgetStateProperty<MouseCursor>> mouseCursor;
    // Not per state: one alignment serves every state.
    std::optional<Alignment> alignment;
    bool operator==(const MenuStyle&) const = default;
};

std::optional<MenuStyle> menuStyleFromJson(const ColorSchemeLookup* theme,
                                           std::optional<JsonValue> json);
std::optional<MenuStyle> parseMenuStyle(const ColorSchemeLookup* theme, const Control& control,
                                        const QString& attributeName);
