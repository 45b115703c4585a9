#pragma once

#include <chrono>
#include <optional>

#include "items/overlay_stack.h"
#include "style/animation.h"

// A route's enter and exit durations from an animation style ("animationStyle" of a sheet,
// "popupAnimationStyle" of a popup menu): its duration and reverse duration, where given.
inline void applyAnimationStyle(OverlayRoute& route, const std::optional<AnimationStyle>& style) {
    if (!style) {
        return;
    }
    if (style->duration) {
        route.enterDuration =
            std::chrono::duration_cast<std::chrono::milliseconds>(*style->duration);
    }
    if (style->reverseDuration) {
        route.exitDuration =
            std::chrono::duration_cast<std::chrono::milliseconds>(*style->reverseDuration);
    }
}
