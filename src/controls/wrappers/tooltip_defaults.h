#pragma once

#include <utility>

#include "controls/wrappers/tooltip_layer.h"
#include "style/tooltip_value.h"

class ThemeScope;

// A tooltip value completed with the toolkit's desktop defaults under `theme`: a translucent
// grey box (white in a dark theme) with corners of 4, 8 by 4 padding, at least 24 high, body
// text at 12 in white (black in a dark theme), 24 below the control's centre, gone 100 ms
// after the pointer leaves.
std::pair<TooltipLook, TooltipTiming> resolveTooltip(const TooltipValue& value,
                                                     const ThemeScope& theme);
