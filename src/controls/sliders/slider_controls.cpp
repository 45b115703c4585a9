/*
 * Registers the three slider controls under their control names and class names, each created by
 * makeControl for its own class.
 */
#include "controls/sliders/slider_controls.h"

#include "controls/core/control_registry.h"
#include "controls/sliders/range_slider_control.h"
#include "controls/sliders/slider_control.h"

void registerSliderControls(ControlRegistry& registry) {
    registry.add("slider", "SliderControl", &makeControl<SliderControl>);
    registry.add("cupertinoslider", "CupertinoSliderControl", &makeControl<CupertinoSliderControl>);
    registry.add("rangeslider", "RangeSliderControl", &makeControl<RangeSliderControl>);
}
