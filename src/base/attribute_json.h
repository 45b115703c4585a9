#pragma once

#include <QString>
#include <optional>

#include "base/json_value.h"

// Runs a JSON reader over an attribute's text: the fallback when the attribute is absent,
// otherwise the decoded text handed to `read` (malformed JSON fails the control's build).
template <typename T, typename Read>
std::optional<T> readAttributeJson(const std::optional<QString>& text, Read read,
                                   std::optional<T> fallback = std::nullopt) {
    if (!text) {
        return fallback;
    }
    const auto document = decodeJsonText(*text);
    return read(document->root);
}
