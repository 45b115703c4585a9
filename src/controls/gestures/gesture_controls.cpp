#include "controls/gestures/gesture_controls.h"

#include "controls/core/control_registry.h"
#include "controls/gestures/gesture_detector_control.h"
#include "controls/gestures/transparent_pointer_control.h"

void registerGestureControls(ControlRegistry& registry) {
    registry.add("transparentpointer", "TransparentPointer",
                 &makeControl<TransparentPointerControl>);
    registry.add("gesturedetector", "GestureDetector", &makeControl<GestureDetectorControl>);
}
