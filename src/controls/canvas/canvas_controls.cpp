/*
 * Registers the canvas control type with the registry, building each instance through makeControl.
 */
#include "controls/canvas/canvas_controls.h"

#include "controls/canvas/canvas_control.h"
#include "controls/core/control_registry.h"

void registerCanvasControls(ControlRegistry& registry) {
    registry.add("canvas", "Canvas", &makeControl<CanvasControl>);
}
