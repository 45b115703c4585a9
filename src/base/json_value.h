#pragma once

#include <simdjson.h>

#include <QString>
#include <memory>
#include <optional>
#include <string_view>

// A decoded JSON value as the readers see it. Objects keep the key order of the text.
using JsonValue = simdjson::dom::element;

// A decoded attribute text. The root stays valid as long as the document lives.
struct JsonDocument {
    simdjson::dom::parser parser;
    JsonValue root;
};

// Decodes the JSON text of an attribute. Malformed JSON fails the control's build.
std::unique_ptr<JsonDocument> decodeJsonText(const QString& text);

bool isJsonNull(JsonValue value);
bool isJsonObject(JsonValue value);
bool isJsonArray(JsonValue value);
bool isJsonString(JsonValue value);
bool isJsonNumber(JsonValue value);

// The fields of an object in the order of the text. Only for a value that is an object.
simdjson::dom::object jsonObject(JsonValue value);

// The elements of an array. Only for a value that is an array.
simdjson::dom::array jsonArray(JsonValue value);

// A key of an object; none when the value is not an object, or the key is absent or null.
std::optional<JsonValue> jsonField(JsonValue object, std::string_view key);
std::optional<JsonValue> jsonField(std::optional<JsonValue> object, std::string_view key);

// The value turned into text: a string's own characters, anything else in its JSON form.
QString jsonToText(JsonValue value);

// None, or JSON null: what every reader treats as "not given".
bool isJsonAbsent(const std::optional<JsonValue>& value);

// A key's value as text (see jsonToText); none when the key is absent or null.
std::optional<QString> textField(JsonValue object, std::string_view key);

// The string value; none for anything that is not a JSON string.
std::optional<QString> jsonString(std::optional<JsonValue> value);

// Fails the build unless the value is a JSON object; `what` names the value in the message.
void requireJsonObject(JsonValue value, const char* what);
