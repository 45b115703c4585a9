#pragma once

#include <optional>

#include "controls/core/control_widget.h"
#include "controls/sliders/slider_parts.h"

// "slider": the Material slider. It shows "value" clamped to its range, moves under the pointer
// and the keys, writes each movement to the local store at once and, once the value rests,
// to the server with "change"; "change_start" and "change_end" carry the value around a drag.
// Adaptive on an iOS or macOS page it is drawn as the iOS-style slider.
class SliderControl : public ControlWidget {
public:
    SliderControl();
    ~SliderControl() override;
    ItemNode build(const ControlBuild& build) override;

protected:
    // The iOS-style form ("cupertinoslider"): no label, no focus events.
    explicit SliderControl(bool cupertino);

private:
    bool cupertino_ = false;
    SliderParts parts_;
    // The value shown: the server's "value" when it changes, else where the user left it.
    double shown_ = 0;
};

// "cupertinoslider".
class CupertinoSliderControl final : public SliderControl {
public:
    CupertinoSliderControl() : SliderControl(true) {}
};
