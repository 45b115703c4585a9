#pragma once

#include <QColor>
#include <functional>

#include "items/ink_item.h"
#include "style/widget_state.h"

// The ink of an item whose overlays depend on its states: the overlay of each interaction state
// (hovered, focused, pressed) with the item's other states as they are now (selected,
// disabled ...), whatever interaction state it is in at the moment; the splash and the pressed
// highlight are the pressed overlay.
inline InkItem::Colors stateInkColors(WidgetStates states,
                                      const std::function<QColor(WidgetStates)>& overlayIn) {
    const auto overlayWith = [&](WidgetState state) {
        WidgetStates only = states;
        only.set(WidgetState::hovered, false);
        only.set(WidgetState::focused, false);
        only.set(WidgetState::pressed, false);
        only.set(state);
        return overlayIn(only);
    };
    const QColor pressed = overlayWith(WidgetState::pressed);
    return {pressed, overlayWith(WidgetState::hovered), overlayWith(WidgetState::focused), pressed};
}
