/*
 * Reads numbers and booleans out of single JSON values. Each reader accepts either the native JSON
 * type or text that spells the value, and also handles per-state numbers. A missing or null value
 * gives the caller's fallback, as does number text that does not parse. numberField and the
 * widget-state readers build on parseDouble.
 */
#include "style/numbers.h"

#include <limits>

#include "base/attribute_json.h"
#include "base/control.h"
#include "base/number_text.h"

using simdjson::dom::element_type;

// Only "inf" is special-cased, after trimming and in any case; everything else goes to
// parseRealText.
std::optional<double> doubleFromText(const QString& text) {
    if (text.trimmed().compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0) {
        return std::numeric_limits<double>::infinity();
    }
    return parseRealText(text);
}

std::optional<double> parseDouble(std::optional<JsonValue> value, std::optional<double> fallback) {
    if (!value || isJsonNull(*value)) {
        return fallback;
    }
    // Only a JSON double is taken directly. Anything else, a JSON integer included, goes through
    // jsonToText and doubleFromText.
    if (value->type() == element_type::DOUBLE) {
        return value->get_double().value_unsafe();
    }
    const std::optional<double> number = doubleFromText(jsonToText(*value));
    return number ? number : fallback;
}

std::optional<qint64> parseInt(std::optional<JsonValue> value, std::optional<qint64> fallback) {
    if (!value || isJsonNull(*value)) {
        return fallback;
    }
    if (value->type() == element_type::INT64) {
        return value->get_int64().value_unsafe();
    }
    // A JSON real is refused even when it is whole, rather than truncated.
    if (value->type() == element_type::DOUBLE) {
        return fallback;
    }
    const std::optional<qint64> number = parseIntegerText(jsonToText(*value));
    return number ? number : fallback;
}

std::optional<bool> parseBool(std::optional<JsonValue> value, std::optional<bool> fallback) {
    if (!value || isJsonNull(*value)) {
        return fallback;
    }
    if (value->type() == element_type::BOOL) {
        return value->get_bool().value_unsafe();
    }
    // A non-bool value never gives the fallback. Even with fallback true, "yes" or the number 1
    // gives false.
    return jsonToText(*value).toLower() == QLatin1String("true");
}

// parseDouble is given a real fallback, so it always returns a number here; a key holding "abc"
// gives the fallback.
double numberField(JsonValue object, std::string_view key, double fallback) {
    return *parseDouble(jsonField(object, key), fallback);
}

// The fallback is passed to parseWidgetStateProperty for the property as a whole; each state's
// value is read by parseDouble with no fallback of its own.
std::optional<WidgetStateProperty<double>> widgetStateDoubleFromJson(
    std::optional<JsonValue> json, std::optional<double> fallback) {
    return parseWidgetStateProperty<double>(
        json, [](JsonValue value) { return parseDouble(value); }, fallback);
}

std::optional<WidgetStateProperty<double>> parseWidgetStateDouble(const Control& control,
                                                                  const QString& attributeName) {
    return readAttributeJson<WidgetStateProperty<double>>(
        control.attrString(attributeName),
        [](JsonValue root) { return widgetStateDoubleFromJson(root); });
}
