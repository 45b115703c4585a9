#pragma once

#include <optional>

#include "style/geometry.h"

class Control;

// A turn of a control about a point of itself ("rotate"): a number (radians) or an object with
// "angle" and "alignment".
struct RotationDetails {
    double angle = 0;
    Alignment alignment = Alignment::center();
    bool operator==(const RotationDetails&) const = default;
};

// A scale of a control about a point of itself ("scale"): a number (uniform) or an object with
// "scale", "scale_x", "scale_y" and "alignment".
struct ScaleDetails {
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    Alignment alignment = Alignment::center();
    bool operator==(const ScaleDetails&) const = default;
};

// Malformed JSON or a value of the wrong kind fails the control's build.
std::optional<RotationDetails> parseRotate(const Control& control, const QString& attributeName);
std::optional<ScaleDetails> parseScale(const Control& control, const QString& attributeName);
