#pragma once

#include <QPainter>
#include <optional>

#include "style/enumerations.h"

// The QPainter composition mode of a blend mode; none for the non-separable modes (hue,
// saturation, color, luminosity), which QPainter lacks. Callers paint those source-over.
std::optional<QPainter::CompositionMode> compositionModeFor(BlendMode mode);

// compositionModeFor, falling back to source-over.
QPainter::CompositionMode compositionModeOrSourceOver(std::optional<BlendMode> mode);
