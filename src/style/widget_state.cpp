/*
 * Matches normalized state keys of per-state values against a set of widget states, and turns raw
 * JSON keys into that normalized form.
 */
#include "style/widget_state.h"

#include <array>

namespace {

// Lower-case names, in the order of the enumeration.
constexpr std::array<const char*, 8> stateNames = {
    "hovered", "focused", "pressed", "dragged", "selected", "scrolledunder", "disabled", "error",
};

}  // namespace

bool stateKeyMatches(const QString& key, WidgetStates states) {
    for (std::size_t i = 0; i < stateNames.size(); ++i) {
        // WidgetState(i) depends on stateNames following the enumeration's order.
        if (states.contains(WidgetState(i)) && key == QLatin1String(stateNames[i])) {
            return true;
        }
    }
    return false;
}

QString normalizedStateKey(std::string_view key) {
    const QString text = QString::fromUtf8(key.data(), qsizetype(key.size())).trimmed().toLower();
    // For example, "  Hovered " gives "hovered", and a blank key gives "default".
    return text.isEmpty() ? QStringLiteral("default") : text;
}
