/*
 * Registers every button-family control type with the registry. Each entry pairs a lowercase type
 * name with a second name string and a factory that makes a fresh control of the listed class.
 * Nothing here builds a control; the table only records how to make one for each type name.
 */
#include "controls/buttons/button_controls.h"

#include "controls/buttons/chip_control.h"
#include "controls/buttons/cupertino_button_control.h"
#include "controls/buttons/cupertino_segmented_control.h"
#include "controls/buttons/floating_action_button_control.h"
#include "controls/buttons/icon_button_control.h"
#include "controls/buttons/labeled_button_control.h"
#include "controls/buttons/segmented_button_control.h"
#include "controls/core/control_registry.h"

void registerButtonControls(ControlRegistry& registry) {
    registry.add("chip", "Chip", &makeControl<ChipControl>);
    // Three type names share the one ElevatedButtonControl factory and the "Button" string, and
    // this table gives them no other distinction.
    registry.add("elevatedbutton", "Button", &makeControl<ElevatedButtonControl>);
    registry.add("filledbutton", "Button", &makeControl<ElevatedButtonControl>);
    registry.add("filledtonalbutton", "Button", &makeControl<ElevatedButtonControl>);
    registry.add("cupertinobutton", "CupertinoButton", &makeControl<CupertinoButtonControl>);
    registry.add("outlinedbutton", "Button", &makeControl<OutlinedButtonControl>);
    registry.add("textbutton", "Button", &makeControl<TextButtonControl>);
    registry.add("iconbutton", "IconButton", &makeControl<IconButtonControl>);
    registry.add("floatingactionbutton", "FloatingActionButtonControl",
                 &makeControl<FloatingActionButtonControl>);
    registry.add("cupertinoslidingsegmentedbutton", "CupertinoSlidingSegmentedButtonControl",
                 &makeControl<CupertinoSlidingSegmentedButtonControl>);
    registry.add("segmentedbutton", "SegmentedButtonControl", &makeControl<SegmentedButtonControl>);
    registry.add("cupertinosegmentedbutton", "CupertinoSegmentedButtonControl",
                 &makeControl<CupertinoSegmentedButtonControl>);
}
