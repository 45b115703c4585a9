/*
 * Helpers over simdjson DOM elements for the attribute readers. decodeJsonText parses a text into
 * a JsonDocument that owns both the parser and the root, and it throws ControlBuildError on
 * malformed input. The type tests and accessors return empty values or none instead of failing.
 * jsonField treats null the same as an absent key, so readers handle both alike through
 * isJsonAbsent and textField.
 */
#include "base/json_value.h"

#include "base/control_build_error.h"

using simdjson::dom::element_type;

std::unique_ptr<JsonDocument> decodeJsonText(const QString& text) {
    // The document lives on the heap, so the parser that root refers into is not moved when the
    // pointer is returned.
    auto document = std::make_unique<JsonDocument>();
    const QByteArray utf8 = text.toUtf8();
    // padded_string copies the bytes into the padded buffer that simdjson's parse requires.
    const simdjson::padded_string padded(utf8.constData(), size_t(utf8.size()));
    if (const auto error = document->parser.parse(padded).get(document->root)) {
        throw ControlBuildError(QStringLiteral("Malformed JSON in attribute: ") +
                                QString::fromUtf8(simdjson::error_message(error)));
    }
    return document;
}

bool isJsonNull(JsonValue value) {
    return value.type() == element_type::NULL_VALUE;
}
bool isJsonObject(JsonValue value) {
    return value.type() == element_type::OBJECT;
}
bool isJsonArray(JsonValue value) {
    return value.type() == element_type::ARRAY;
}
bool isJsonString(JsonValue value) {
    return value.type() == element_type::STRING;
}

bool isJsonNumber(JsonValue value) {
    const element_type type = value.type();
    return type == element_type::INT64 || type == element_type::UINT64 ||
           type == element_type::DOUBLE;
}

simdjson::dom::object jsonObject(JsonValue value) {
    simdjson::dom::object object;
    // A nonzero error code means the value is not an object; the result is then a
    // default-constructed object, and nothing is thrown.
    if (value.get_object().get(object)) {
        return {};
    }
    return object;
}

simdjson::dom::array jsonArray(JsonValue value) {
    simdjson::dom::array array;
    if (value.get_array().get(array)) {
        return {};
    }
    return array;
}

// The fields are scanned in order, so the first match decides even when it is null. For
// {"a":null,"a":1}, the key a reads as none.
std::optional<JsonValue> jsonField(JsonValue object, std::string_view key) {
    if (!isJsonObject(object)) {
        return std::nullopt;
    }
    // The first occurrence wins when a key repeats.
    for (const auto field : jsonObject(object)) {
        if (field.key == key) {
            if (isJsonNull(field.value)) {
                return std::nullopt;
            }
            return field.value;
        }
    }
    return std::nullopt;
}

std::optional<JsonValue> jsonField(std::optional<JsonValue> object, std::string_view key) {
    return object ? jsonField(*object, key) : std::nullopt;
}

// Each value_unsafe call follows a type check. Doubles use 17 significant digits so the text reads
// back as the same double: 0.1 gives 0.10000000000000001.
QString jsonToText(JsonValue value) {
    if (isJsonString(value)) {
        const std::string_view text = value.get_string().value_unsafe();
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    if (value.type() == element_type::BOOL) {
        return value.get_bool().value_unsafe() ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (value.type() == element_type::INT64) {
        return QString::number(value.get_int64().value_unsafe());
    }
    if (value.type() == element_type::UINT64) {
        return QString::number(value.get_uint64().value_unsafe());
    }
    if (value.type() == element_type::DOUBLE) {
        return QString::number(value.get_double().value_unsafe(), 'g', 17);
    }
    // Objects, arrays and null fall through to minified JSON; null becomes the text null.
    return QString::fromStdString(simdjson::minify(value));
}

bool isJsonAbsent(const std::optional<JsonValue>& value) {
    return !value || isJsonNull(*value);
}

// A null key gives none rather than the text null, because jsonField filters null first.
std::optional<QString> textField(JsonValue object, std::string_view key) {
    const auto value = jsonField(object, key);
    return value ? std::optional(jsonToText(*value)) : std::nullopt;
}

// Unlike textField, a number yields none here: 5 reads as "5" through textField but as none
// through jsonString.
std::optional<QString> jsonString(std::optional<JsonValue> value) {
    if (!value || !isJsonString(*value)) {
        return std::nullopt;
    }
    return jsonToText(*value);
}

void requireJsonObject(JsonValue value, const char* what) {
    if (!isJsonObject(value)) {
        throw ControlBuildError(QString::fromUtf8(what) + QStringLiteral(" must be a JSON object"));
    }
}
