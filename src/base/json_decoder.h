#pragma once

#include <simdjson.h>

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "base/decode_result.h"
#include "base/text_pool.h"
#include "base/text_slab.h"

// Reads values out of a simdjson DOM. The first failure is kept and later reads return empty
// values, so a decoder reads everything it needs and checks failed() once at the end.
class JsonDecoder {
public:
    bool failed() const { return error_.has_value(); }
    DecodeError error() const { return {error_.value_or(QString())}; }
    // Keeps the first failure; returns false so callers can `return decoder.fail(...)`.
    bool fail(const QString& message);

    static QString text(std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }
    // For texts that repeat across a message (attribute names, types): equal texts share one
    // buffer, which saves an allocation for every repetition.
    QString sharedText(std::string_view utf8);
    // The same for texts that are kept lower-cased (control types).
    QString sharedLowerText(std::string_view utf8);
    // For the many distinct texts of a message (ids, values): they share the message's slab
    // rather than take an allocation each.
    QString slabText(std::string_view utf8) { return slab_.add(utf8); }

    // A required key; missing fails.
    std::optional<simdjson::dom::element> field(simdjson::dom::object object, std::string_view key);
    QString requiredText(simdjson::dom::object object, std::string_view key);
    // Absent and null read as none; any other non-text fails.
    std::optional<QString> optionalText(simdjson::dom::object object, std::string_view key);
    bool requiredBool(simdjson::dom::object object, std::string_view key);
    std::optional<simdjson::dom::object> requiredObject(simdjson::dom::object object,
                                                        std::string_view key);
    std::optional<simdjson::dom::array> requiredArray(simdjson::dom::object object,
                                                      std::string_view key);
    QStringList requiredTextList(simdjson::dom::object object, std::string_view key);

    std::optional<simdjson::dom::object> asObject(simdjson::dom::element element,
                                                  std::string_view what);
    std::optional<simdjson::dom::array> asArray(simdjson::dom::element element,
                                                std::string_view what);
    std::optional<QString> asText(simdjson::dom::element element, std::string_view what);
    QStringList asTextList(simdjson::dom::element element, std::string_view what);

private:
    std::optional<QString> error_;
    TextPool sharedTexts_;
    TextSlab slab_;
    TextPool sharedLowerTexts_{[](std::string_view utf8) { return text(utf8).toLower(); }};
};

// The name of a JSON value's type, for error messages.
QString jsonTypeName(simdjson::dom::element_type type);
