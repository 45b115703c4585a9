#pragma once

#include <QString>
#include <array>
#include <chrono>
#include <optional>

#include "style/enumerations.h"

class Control;

// The four ways a dismissible's content is swiped away: startToEnd, endToStart, up and down.
// The wire name of one ("startToEnd", ...).
QString swipeDirectionName(DismissDirection direction);

// How a dismissible reads its attributes. Per-direction values are kept for the four swipe
// directions, in the order startToEnd, endToStart, up, down.
struct DismissSettings {
    static constexpr double kDefaultThreshold = 0.4;

    std::array<bool, 4> allowed{true, true, false, false};
    // The share of its extent the content must be swiped, per direction.
    std::array<double, 4> thresholds{kDefaultThreshold, kDefaultThreshold, kDefaultThreshold,
                                     kDefaultThreshold};
    std::chrono::milliseconds duration{200};
    std::chrono::milliseconds resizeDuration{300};
    double crossAxisEndOffset = 0;
    bool rightToLeft = false;

    bool allows(DismissDirection direction) const;
    double threshold(DismissDirection direction) const;
    bool vertical() const { return allowed[2] || allowed[3]; }
    bool any() const { return allowed[0] || allowed[1] || allowed[2] || allowed[3]; }
    bool operator==(const DismissSettings&) const = default;
};

// "dismissDirection" ("horizontal" by default and for unknown names): the swipes it allows.
std::array<bool, 4> parseDismissDirections(const std::optional<QString>& text);

// "dismissThresholds": a JSON object whose keys name one or more directions separated by commas
// (trimmed, any case) and whose values are numbers, clamped to 0..1. Keys that name no swipe
// direction ("none", "horizontal", unknown names), values that are not numbers, and a value
// that is not an object are ignored; malformed JSON fails the build.
void readDismissThresholds(const std::optional<QString>& text, std::array<double, 4>& thresholds);

DismissSettings readDismissSettings(const Control& control);
