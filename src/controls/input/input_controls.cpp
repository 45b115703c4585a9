/*
 * Registers the two text field controls under their lower-case and display type names.
 */
#include "controls/input/input_controls.h"

#include "controls/core/control_registry.h"
#include "controls/input/cupertino_text_field_control.h"
#include "controls/input/text_field_control.h"

void registerInputControls(ControlRegistry& registry) {
    registry.add("textfield", "TextField", &makeControl<TextFieldControl>);
    registry.add("cupertinotextfield", "CupertinoTextField",
                 &makeControl<CupertinoTextFieldControl>);
}
