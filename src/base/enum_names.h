#pragma once

#include <QString>
#include <optional>
#include <span>

// One spelling of an enumeration value as it travels on the wire.
template <typename E>
struct EnumName {
    const char* name;
    E value;
};

// The first value whose name equals the text without regard to letter case; the fallback for
// an absent or unknown text.
template <typename E>
std::optional<E> enumFromName(const std::optional<QString>& text,
                              std::span<const EnumName<E>> names,
                              std::optional<E> fallback = std::nullopt) {
    if (!text) {
        return fallback;
    }
    for (const EnumName<E>& entry : names) {
        if (text->compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            return entry.value;
        }
    }
    return fallback;
}

// The same, with the letter case counting.
template <typename E>
std::optional<E> enumFromExactName(const std::optional<QString>& text,
                                   std::span<const EnumName<E>> names) {
    if (!text) {
        return std::nullopt;
    }
    for (const EnumName<E>& entry : names) {
        if (*text == QLatin1String(entry.name)) {
            return entry.value;
        }
    }
    return std::nullopt;
}
