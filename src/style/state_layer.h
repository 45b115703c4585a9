#pragma once

#include <QColor>

#include "style/widget_state.h"

// Material 3's opacities for the overlay that shows an interaction, and for disabled parts.
namespace StateLayerOpacity {
inline constexpr double hover = 0.08;
inline constexpr double focus = 0.12;
inline constexpr double pressed = 0.12;
inline constexpr double disabledContent = 0.38;
inline constexpr double disabledContainer = 0.12;
}  // namespace StateLayerOpacity

// The overlay of the strongest interaction in `states` (pressed, then focused, then hovered),
// each in its own base color at its opacity; transparent at rest and when disabled.
QColor stateLayerOverlay(WidgetStates states, const QColor& pressed, const QColor& focused,
                         const QColor& hovered);
