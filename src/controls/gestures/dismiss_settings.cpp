/*
 * Reads a dismissible control's swipe settings: which of the four swipe directions dismiss, the
 * share of the swipe each needs, and the two animation durations. The per-direction arrays are
 * indexed in kSwipes's order, and swipeIndex maps a direction to that index. Group directions such
 * as horizontal have no index, so allows returns false for them and threshold returns the default.
 */
#include "controls/gestures/dismiss_settings.h"

#include <algorithm>
#include <cmath>

#include "base/control.h"
#include "base/json_value.h"
#include "style/numbers.h"

namespace {

// The order fixes the array indices: 0 startToEnd, 1 endToStart, 2 up, 3 down.
constexpr DismissDirection kSwipes[] = {DismissDirection::startToEnd, DismissDirection::endToStart,
                                        DismissDirection::up, DismissDirection::down};

// The index of a swipe direction in the per-direction arrays; none for the others.
std::optional<size_t> swipeIndex(DismissDirection direction) {
    for (size_t index = 0; index < std::size(kSwipes); ++index) {
        if (kSwipes[index] == direction) {
            return index;
        }
    }
    return std::nullopt;
}

int millisecondsOr(const Control& control, const char* attribute, int fallback) {
    const std::optional<std::int64_t> value = control.attrInt(QLatin1String(attribute));
    // Clamped to between 0 and 3,600,000 ms, one hour; an absent attribute gives the fallback.
    return value ? int(std::clamp<std::int64_t>(*value, 0, 3'600'000)) : fallback;
}

}  // namespace

QString swipeDirectionName(DismissDirection direction) {
    switch (direction) {
        case DismissDirection::endToStart:
            return QStringLiteral("endToStart");
        case DismissDirection::up:
            return QStringLiteral("up");
        case DismissDirection::down:
            return QStringLiteral("down");
        // startToEnd and any direction not listed above.
        default:
            return QStringLiteral("startToEnd");
    }
}

bool DismissSettings::allows(DismissDirection direction) const {
    const std::optional<size_t> index = swipeIndex(direction);
    return index && allowed[*index];
}

double DismissSettings::threshold(DismissDirection direction) const {
    const std::optional<size_t> index = swipeIndex(direction);
    return index ? thresholds[*index] : kDefaultThreshold;
}

std::array<bool, 4> parseDismissDirections(const std::optional<QString>& text) {
    // Absent or unreadable text counts as horizontal.
    switch (parseDismissDirection(text, DismissDirection::horizontal)
                .value_or(DismissDirection::horizontal)) {
        case DismissDirection::none_:
            return {false, false, false, false};
        case DismissDirection::vertical:
            return {false, false, true, true};
        case DismissDirection::horizontal:
            return {true, true, false, false};
        default: {
            std::array<bool, 4> allowed{};
            // A single swipe direction: only its own slot is set.
            allowed[*swipeIndex(*parseDismissDirection(text))] = true;
            return allowed;
        }
    }
}

void readDismissThresholds(const std::optional<QString>& text, std::array<double, 4>& thresholds) {
    // Absent, blank or non-object input leaves the thresholds as they were.
    if (!text || text->trimmed().isEmpty()) {
        return;
    }
    const std::unique_ptr<JsonDocument> document = decodeJsonText(*text);
    if (!isJsonObject(document->root)) {
        return;
    }
    for (const auto field : jsonObject(document->root)) {
        // Numbers, and number texts as every reader takes them.
        const std::optional<double> read = parseDouble(field.value);
        if (!read || std::isnan(*read)) {
            continue;
        }
        // Shares are clamped to 0..1: 1.5 gives 1, -0.2 gives 0.
        const double share = std::clamp(*read, 0.0, 1.0);
        const QString key =
            QString::fromUtf8(field.key.data(), static_cast<qsizetype>(field.key.size()));
        // A key may list several directions: {"up, down": 0.3} sets slots 2 and 3. A part naming
        // no single swipe direction is skipped, and a later field wins over an earlier one for the
        // same slot.
        for (const QString& part : key.split(QLatin1Char(','))) {
            const std::optional<DismissDirection> direction = parseDismissDirection(part.trimmed());
            if (const std::optional<size_t> index = direction ? swipeIndex(*direction) : std::nullopt) {
                thresholds[*index] = share;
            }
        }
    }
}

DismissSettings readDismissSettings(const Control& control) {
    DismissSettings settings;
    settings.allowed = parseDismissDirections(control.attrString(QStringLiteral("dismissDirection")));
    readDismissThresholds(control.attrString(QStringLiteral("dismissThresholds")),
                          settings.thresholds);
    // Default durations are 200 ms for the dismiss and 300 ms for the resize.
    settings.duration = std::chrono::milliseconds(millisecondsOr(control, "duration", 200));
    settings.resizeDuration =
        std::chrono::milliseconds(millisecondsOr(control, "resizeDuration", 300));
    const double cross = control.attrDouble(QStringLiteral("crossAxisEndOffset"), 0).value_or(0);
    // An infinite or NaN offset falls back to 0.
    settings.crossAxisEndOffset = std::isfinite(cross) ? cross : 0;
    return settings;
}
