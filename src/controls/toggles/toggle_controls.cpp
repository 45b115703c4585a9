/*
 * Registers the toggle controls by their type names, each with a second name and a factory that
 * makes a fresh control. The iOS-style radio and switch types are subclasses that build their iOS
 * form.
 */
#include "controls/toggles/toggle_controls.h"

#include "controls/core/control_registry.h"
#include "controls/toggles/checkbox_control.h"
#include "controls/toggles/radio_control.h"
#include "controls/toggles/radio_group_control.h"
#include "controls/toggles/switch_control.h"

void registerToggleControls(ControlRegistry& registry) {
    registry.add("checkbox", "Checkbox", &makeControl<CheckboxControl>);
    registry.add("cupertinocheckbox", "CupertinoCheckBox", &makeControl<CupertinoCheckboxControl>);
    registry.add("radiogroup", "RadioGroupControl", &makeControl<RadioGroupControl>);
    registry.add("radio", "Radio", &makeControl<RadioControl>);
    registry.add("cupertinoradio", "CupertinoRadio", &makeControl<CupertinoRadioControl>);
    registry.add("switch", "SwitchControl", &makeControl<SwitchControl>);
    registry.add("cupertinoswitch", "CupertinoSwitchControl", &makeControl<CupertinoSwitchControl>);
}
