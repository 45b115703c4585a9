/*
 * Registers the four service controls with the registry, each under its lowercase type name and a
 * second name, built through makeControl.
 */
#include "controls/services/service_controls.h"

#include "controls/core/control_registry.h"
#include "controls/services/file_picker_control.h"
#include "controls/services/haptic_feedback_control.h"
#include "controls/services/semantics_service_control.h"
#include "controls/services/shake_detector_control.h"

void registerServiceControls(ControlRegistry& registry) {
    registry.add("filepicker", "FilePicker", &makeControl<FilePickerControl>);
    registry.add("hapticfeedback", "HapticFeedback", &makeControl<HapticFeedbackControl>);
    registry.add("shakedetector", "ShakeDetector", &makeControl<ShakeDetectorControl>);
    registry.add("semanticsservice", "SemanticsService", &makeControl<SemanticsServiceControl>);
}
