/*
 * Picks the one overlay color that shows a control's interaction. Disabled outranks every other
 * state and gives transparent. Otherwise the first of pressed, focused and hovered that is present
 * decides, so pressed plus hovered gives the pressed color at 0.12 opacity.
 */
#include "style/state_layer.h"

#include "style/color_opacity.h"

QColor stateLayerOverlay(WidgetStates states, const QColor& pressed, const QColor& focused,
                         const QColor& hovered) {
    if (states.contains(WidgetState::disabled)) {
        return Qt::transparent;
    }
    if (states.contains(WidgetState::pressed)) {
        return scaledOpacity(pressed, StateLayerOpacity::pressed);
    }
    if (states.contains(WidgetState::focused)) {
        return scaledOpacity(focused, StateLayerOpacity::focus);
    }
    if (states.contains(WidgetState::hovered)) {
        return scaledOpacity(hovered, StateLayerOpacity::hover);
    }
    return Qt::transparent;
}
