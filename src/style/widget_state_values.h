#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "base/json_value.h"
#include "style/color_scheme_lookup.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/widget_state.h"

class Control;

// Per-state insets, outlined shapes and border sides: the per-state rule over the plain readers.
std::optional<WidgetStateProperty<EdgeInsets>> widgetStateEdgeInsetsFromJson(
    std::optional<JsonValue> json, std::optional<EdgeInsets> fallback = std::nullopt);
std::optional<WidgetStateProperty<OutlinedBorder>> widgetStateOutlinedBorderFromJson(
    std::optional<JsonValue> json, std::optional<OutlinedBorder> fallback = std::nullopt);

// An object with a "w" or "c" key is one side for every state; otherwise a state map whose
// unmatched states, without "default", have no border (unless a fallback is given). Sides
// without "c" take `defaultColor` (black when none).
std::optional<WidgetStateProperty<BorderSide>> widgetStateBorderSideFromJson(
    const ColorSchemeLookup* theme, std::optional<JsonValue> json,
    std::optional<QColor> defaultColor = std::nullopt,
    std::optional<BorderSide> fallback = std::nullopt);

std::optional<WidgetStateProperty<EdgeInsets>> parseWidgetStateEdgeInsets(
    const Control& control, const QString& attributeName);
std::optional<WidgetStateProperty<OutlinedBorder>> parseWidgetStateOutlinedBorder(
    const Control& control);
std::optional<WidgetStateProperty<BorderSide>> parseWidgetStateBorderSide(
    const ColorSchemeLookup* theme, const Control& control, const QString& attributeName);
