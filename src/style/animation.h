#pragma once

#include <QEasingCurve>
#include <QString>
#include <chrono>
#include <optional>

#include "base/json_value.h"
#include "style/geometry.h"

class Control;

// An implicit animation: its duration and easing curve.
struct ImplicitAnimationDetails {
    std::chrono::milliseconds duration{0};
    QEasingCurve curve{QEasingCurve::Linear};
    bool operator==(const ImplicitAnimationDetails&) const = default;
};

// The animation style of a route or popup.
struct AnimationStyle {
    std::optional<Duration> duration;
    std::optional<Duration> reverseDuration;
    std::optional<QEasingCurve> curve;
    std::optional<QEasingCurve> reverseCurve;
    bool operator==(const AnimationStyle&) const = default;
};

// The standard curve of a name in any letter case; the fallback for unknown names and "linear".
std::optional<QEasingCurve> parseCurve(const std::optional<QString>& name,
                                       std::optional<QEasingCurve> fallback = std::nullopt);

// An integer (milliseconds, linear), true (one second, linear), false (none) or an object with an
// integer "duration" and an optional "curve". Other shapes fail the control's build.
std::optional<ImplicitAnimationDetails> animationFromJson(std::optional<JsonValue> json);
std::optional<AnimationStyle> animationStyleFromJson(std::optional<JsonValue> json);

std::optional<ImplicitAnimationDetails> parseAnimation(
    const std::optional<QString>& text,
    std::optional<ImplicitAnimationDetails> fallback = std::nullopt);
std::optional<ImplicitAnimationDetails> parseAnimation(
    const Control& control, const QString& attributeName,
    std::optional<ImplicitAnimationDetails> fallback = std::nullopt);
std::optional<AnimationStyle> parseAnimationStyle(const Control& control,
                                                  const QString& attributeName);
