/*
 * Turns text and JSON values into doubles, 64-bit integers and booleans. An absent, null or
 * unreadable value yields the caller's fallback. The text readers trim surrounding whitespace
 * first. The JSON readers take a value of the matching JSON kind directly and otherwise parse its
 * text form through the text readers.
 */
#include "utils/numbers.h"

#include <limits>

using simdjson::dom::element_type;

std::optional<double> doubleFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    // "inf" matches in any case, but the "Infinity" forms and "NaN" match only with this exact
    // spelling.
    if (trimmed.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0 ||
        trimmed == QLatin1String("Infinity") || trimmed == QLatin1String("+Infinity")) {
        return std::numeric_limits<double>::infinity();
    }
    if (trimmed == QLatin1String("-Infinity")) {
        return -std::numeric_limits<double>::infinity();
    }
    if (trimmed == QLatin1String("NaN")) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return number;
}

std::optional<qint64> intFromText(const QString& text) {
    QString digits = text.trimmed();
    bool negative = false;
    // For example, "-0x1F" loses its "-" here and its "0x" below. That leaves "1F" in base 16,
    // which reads as 31 and is returned as -31.
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.startsWith(QLatin1Char('-'));
        digits = digits.mid(1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1String("0x")) || digits.startsWith(QLatin1String("0X"))) {
        base = 16;
        digits = digits.mid(2);
    }
    // Qt accepts a sign of its own; the one sign has been taken above.
    if (digits.isEmpty() || digits.front() == QLatin1Char('-') ||
        digits.front() == QLatin1Char('+') || digits.front().isSpace()) {
        // Rejects input with nothing after the sign or prefix, a second sign as in "--5" or "+-5",
        // and a space after the sign as in "- 5".
        return std::nullopt;
    }
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok, base);
    if (!ok) {
        return std::nullopt;
    }
    return negative ? -number : number;
}

std::optional<double> parseDouble(std::optional<JsonValue> value, std::optional<double> fallback) {
    if (!value || isJsonNull(*value)) {
        return fallback;
    }
    // A JSON double is returned as it is. An integer, or a string such as "3.5", goes through its
    // text.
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
    // A JSON double is never truncated: even 2.0 yields the fallback.
    if (value->type() == element_type::DOUBLE) {
        return fallback;
    }
    const std::optional<qint64> number = intFromText(jsonToText(*value));
    return number ? number : fallback;
}

std::optional<bool> parseBool(std::optional<JsonValue> value, std::optional<bool> fallback) {
    if (!value || isJsonNull(*value)) {
        return fallback;
    }
    if (value->type() == element_type::BOOL) {
        return value->get_bool().value_unsafe();
    }
    // Any value that is not a boolean is true only when its text reads "true" in any case.
    // Anything else, such as "1" or "yes", is false, never the fallback.
    return jsonToText(*value).toLower() == QLatin1String("true");
}

double numberField(JsonValue object, std::string_view key, double fallback) {
    // The dereference holds because a non-optional fallback is passed, so parseDouble always has a
    // value here.
    return *parseDouble(jsonField(object, key), fallback);
}
