#pragma once

#include <QString>
#include <optional>

#include "base/json_value.h"
#include "style/widget_state.h"

class Control;

// Plain readers of one JSON value, used inside every composite reader. None gives the default.

// A real stays; "inf" in any letter case is positive infinity; anything else is read as
// decimal text, the default when that fails.
std::optional<double> parseDouble(std::optional<JsonValue> value,
                                  std::optional<double> fallback = std::nullopt);

// An integer stays; anything else is read as decimal text (so 2.0 gives the default).
std::optional<qint64> parseInt(std::optional<JsonValue> value,
                               std::optional<qint64> fallback = std::nullopt);

// A bool stays; anything else is true exactly when its lower-cased text is "true".
std::optional<bool> parseBool(std::optional<JsonValue> value,
                              std::optional<bool> fallback = std::nullopt);

// A number key of an object, the fallback when absent or unreadable.
double numberField(JsonValue object, std::string_view key, double fallback);

// A number text as parseDouble reads it: "inf" in any letter case, or a real.
std::optional<double> doubleFromText(const QString& text);

// Per-state number; each value read with parseDouble.
std::optional<WidgetStateProperty<double>> widgetStateDoubleFromJson(
    std::optional<JsonValue> json, std::optional<double> fallback = std::nullopt);

// The attribute as a per-state number; none when it is absent.
std::optional<WidgetStateProperty<double>> parseWidgetStateDouble(const Control& control,
                                                                  const QString& attributeName);
