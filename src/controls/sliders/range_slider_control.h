#pragma once

#include "controls/core/control_widget.h"
#include "controls/sliders/slider_parts.h"

// "rangeslider": two thumbs on one Material track, "startValue" and "endValue" shown as the
// store holds them. A movement writes both ("startvalue", "endvalue") to the local store at once
// and, once they rest, to the server with "change"; "change_start" and "change_end" come
// without data.
class RangeSliderControl final : public ControlWidget {
public:
    ItemNode build(const ControlBuild& build) override;

private:
    SliderParts parts_;
};
