/*
 * Adds the three Cupertino picker controls to a control registry. Each is registered under a
 * lowercase key and a display name, and built by `makeControl` for its class.
 */
#include "controls/pickers/picker_controls.h"

#include "controls/core/control_registry.h"
#include "controls/pickers/cupertino_date_picker_control.h"
#include "controls/pickers/cupertino_picker_control.h"
#include "controls/pickers/cupertino_timer_picker_control.h"

void registerPickerControls(ControlRegistry& registry) {
    registry.add("cupertinopicker", "CupertinoPicker", &makeControl<CupertinoPickerControl>);
    registry.add("cupertinodatepicker", "CupertinoDatePicker",
                 &makeControl<CupertinoDatePickerControl>);
    registry.add("cupertinotimerpicker", "CupertinoTimerPicker",
                 &makeControl<CupertinoTimerPickerControl>);
}
