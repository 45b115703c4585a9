#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "base/json_value.h"

// The interaction states in which a control can be, several at once.
enum class WidgetState : std::uint8_t {
    hovered,
    focused,
    pressed,
    dragged,
    selected,
    scrolledUnder,
    disabled,
    error,
};

class WidgetStates {
public:
    constexpr WidgetStates() = default;
    constexpr WidgetStates(std::initializer_list<WidgetState> states) {
        for (const WidgetState state : states) {
            bits_ |= bit(state);
        }
    }
    constexpr bool contains(WidgetState state) const { return (bits_ & bit(state)) != 0; }
    constexpr void set(WidgetState state, bool on = true) {
        bits_ = on ? (bits_ | bit(state)) : (bits_ & ~bit(state));
    }
    constexpr bool operator==(const WidgetStates&) const = default;

private:
    static constexpr std::uint16_t bit(WidgetState state) { return 1u << unsigned(state); }
    std::uint16_t bits_ = 0;
};

// Whether a trimmed, lower-cased state key names one of the states in the set.
bool stateKeyMatches(const QString& key, WidgetStates states);

// A value that depends on the interaction state. The author orders the keys: the first key
// that names a current state wins, then "default", then the caller's fallback.
template <typename T>
struct WidgetStateProperty {
    struct Entry {
        QString key;  // trimmed and lower-cased; "" became "default"
        std::optional<T> value;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    std::optional<T> fallback;

    std::optional<T> resolve(WidgetStates states) const {
        const Entry* defaultEntry = nullptr;
        for (const Entry& entry : entries) {
            if (entry.key == QLatin1String("default")) {
                if (!defaultEntry) {
                    defaultEntry = &entry;
                }
            } else if (stateKeyMatches(entry.key, states)) {
                return entry.value;
            }
        }
        return defaultEntry ? defaultEntry->value : fallback;
    }

    bool operator==(const WidgetStateProperty&) const = default;
};

// The key of one state map entry as the resolver compares it.
QString normalizedStateKey(std::string_view key);

// Reads a per-state value: a plain value stands for every state, an object is always a map
// from state keys to values. `readValue(JsonValue)` gives std::optional<T> and may throw
// ControlBuildError, which fails the asking control's build.
template <typename T, typename ReadValue>
std::optional<WidgetStateProperty<T>> parseWidgetStateProperty(std::optional<JsonValue> json,
                                                               ReadValue readValue,
                                                               std::optional<T> fallback = {}) {
    if (!json || isJsonNull(*json)) {
        return std::nullopt;
    }
    WidgetStateProperty<T> property;
    property.fallback = std::move(fallback);
    if (!isJsonObject(*json)) {
        property.entries.push_back({QStringLiteral("default"), readValue(*json)});
        return property;
    }
    for (const auto field : jsonObject(*json)) {
        property.entries.push_back({normalizedStateKey(field.key), readValue(field.value)});
    }
    return property;
}
