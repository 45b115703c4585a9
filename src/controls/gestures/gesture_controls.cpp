/*
 * Registers each gesture control with the registry under a lowercase type name, a display name and
 * a factory that builds its control class. Registration order has no effect visible here; each
 * entry stands on its own.
 */
#include "controls/gestures/gesture_controls.h"

#include "controls/core/control_registry.h"
#include "controls/gestures/dismissible_control.h"
#include "controls/gestures/drag_target_control.h"
#include "controls/gestures/draggable_control.h"
#include "controls/gestures/gesture_detector_control.h"
#include "controls/gestures/interactive_viewer_control.h"
#include "controls/gestures/reorderable_draggable_control.h"
#include "controls/gestures/transparent_pointer_control.h"

void registerGestureControls(ControlRegistry& registry) {
    registry.add("transparentpointer", "TransparentPointer",
                 &makeControl<TransparentPointerControl>);
    registry.add("gesturedetector", "GestureDetector", &makeControl<GestureDetectorControl>);
    registry.add("draggable", "Draggable", &makeControl<DraggableControl>);
    registry.add("dragtarget", "DragTarget", &makeControl<DragTargetControl>);
    registry.add("dismissible", "Dismissible", &makeControl<DismissibleControl>);
    registry.add("interactiveviewer", "InteractiveViewer", &makeControl<InteractiveViewerControl>);
    registry.add("reorderabledraggable", "ReorderableDraggableControl",
                 &makeControl<ReorderableDraggableControl>);
}
