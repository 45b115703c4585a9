/*
 * Reads typed values out of a simdjson DOM. Each required read looks its key up through field,
 * checks the element's type, and on a mismatch records a message built from the quoted key and
 * jsonTypeName, then returns an empty value. Because fail keeps only the first message, a caller
 * can chain many reads and check failed() once at the end. Texts are converted from UTF-8 by
 * text(), while the shared variants hand the bytes to the two TextPools.
 */
#include "base/json_decoder.h"

using simdjson::dom::element;
using simdjson::dom::element_type;

namespace {

// Wraps a key in double quotes for messages: the key id becomes "id".
QString quoted(std::string_view key) {
    return u'"' + JsonDecoder::text(key) + u'"';
}

}  // namespace

// The three number kinds all read as "a number". The final return covers a value outside the
// listed enumerators.
QString jsonTypeName(element_type type) {
    switch (type) {
        case element_type::ARRAY:
            return QStringLiteral("a list");
        case element_type::OBJECT:
            return QStringLiteral("an object");
        case element_type::INT64:
        case element_type::UINT64:
        case element_type::DOUBLE:
            return QStringLiteral("a number");
        case element_type::STRING:
            return QStringLiteral("a text");
        case element_type::BOOL:
            return QStringLiteral("a Boolean");
        case element_type::NULL_VALUE:
            return QStringLiteral("null");
    }
    return QStringLiteral("an unknown value");
}

// Later failures never replace the first one: after fail("a") and then fail("b"), error() still
// carries "a".
bool JsonDecoder::fail(const QString& message) {
    if (!error_) {
        error_ = message;
    }
    return false;
}

QString JsonDecoder::sharedText(std::string_view utf8) {
    return sharedTexts_.get(utf8);
}

QString JsonDecoder::sharedLowerText(std::string_view utf8) {
    return sharedLowerTexts_.get(utf8);
}

// A key that is present but holds null is still returned as an element here, unlike optionalText,
// which reads null as none.
std::optional<element> JsonDecoder::field(simdjson::dom::object object, std::string_view key) {
    element value;
    if (object.at_key(key).get(value) != simdjson::SUCCESS) {
        fail(QStringLiteral("missing key ") + quoted(key));
        return std::nullopt;
    }
    return value;
}

// A missing key or a non-text value gives an empty QString, with the failure already recorded.
// Only failed() tells an empty text apart from a failed read.
QString JsonDecoder::requiredText(simdjson::dom::object object, std::string_view key) {
    const auto value = field(object, key);
    if (!value) {
        return {};
    }
    return asText(*value, key).value_or(QString());
}

// An absent key or a null value yields none without recording a failure, whereas a number there
// fails through asText.
std::optional<QString> JsonDecoder::optionalText(simdjson::dom::object object,
                                                 std::string_view key) {
    element value;
    if (object.at_key(key).get(value) != simdjson::SUCCESS || value.is_null()) {
        return std::nullopt;
    }
    return asText(value, key);
}

// On a non-Boolean value the result stays false and the message names the actual type, e.g.
// "visible" is a number, not a Boolean.
bool JsonDecoder::requiredBool(simdjson::dom::object object, std::string_view key) {
    const auto value = field(object, key);
    if (!value) {
        return false;
    }
    bool result = false;
    if (value->get_bool().get(result) != simdjson::SUCCESS) {
        fail(quoted(key) + QStringLiteral(" is ") + jsonTypeName(value->type()) +
             QStringLiteral(", not a Boolean"));
    }
    return result;
}

// field has already recorded a missing key, so asObject is reached only for a present value whose
// type may still be wrong.
std::optional<simdjson::dom::object> JsonDecoder::requiredObject(simdjson::dom::object object,
                                                                 std::string_view key) {
    const auto value = field(object, key);
    return value ? asObject(*value, key) : std::nullopt;
}

std::optional<simdjson::dom::array> JsonDecoder::requiredArray(simdjson::dom::object object,
                                                               std::string_view key) {
    const auto value = field(object, key);
    return value ? asArray(*value, key) : std::nullopt;
}

QStringList JsonDecoder::requiredTextList(simdjson::dom::object object, std::string_view key) {
    const auto value = field(object, key);
    return value ? asTextList(*value, key) : QStringList();
}

// `what` serves only the error message; it is a key or another description of the value.
std::optional<simdjson::dom::object> JsonDecoder::asObject(element value, std::string_view what) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        fail(quoted(what) + QStringLiteral(" is ") + jsonTypeName(value.type()) +
             QStringLiteral(", not an object"));
        return std::nullopt;
    }
    return object;
}

std::optional<simdjson::dom::array> JsonDecoder::asArray(element value, std::string_view what) {
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS) {
        fail(quoted(what) + QStringLiteral(" is ") + jsonTypeName(value.type()) +
             QStringLiteral(", not a list"));
        return std::nullopt;
    }
    return array;
}

std::optional<QString> JsonDecoder::asText(element value, std::string_view what) {
    std::string_view utf8;
    if (value.get_string().get(utf8) != simdjson::SUCCESS) {
        fail(quoted(what) + QStringLiteral(" is ") + jsonTypeName(value.type()) +
             QStringLiteral(", not a text"));
        return std::nullopt;
    }
    return text(utf8);
}

// A single non-text item fails the whole list and discards the texts read so far: ["a", 3] under
// key x records "x" holds a number, not only texts, and returns an empty list.
QStringList JsonDecoder::asTextList(element value, std::string_view what) {
    const auto array = asArray(value, what);
    if (!array) {
        return {};
    }
    QStringList texts;
    texts.reserve(qsizetype(array->size()));
    for (element item : *array) {
        std::string_view utf8;
        if (item.get_string().get(utf8) != simdjson::SUCCESS) {
            fail(quoted(what) + QStringLiteral(" holds ") + jsonTypeName(item.type()) +
                 QStringLiteral(", not only texts"));
            return {};
        }
        texts.push_back(text(utf8));
    }
    return texts;
}
