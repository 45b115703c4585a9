#pragma once

#include <memory>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"

class ErrorItem;
class GestureDetectorItem;

// "gesturedetector": reports the pointer gestures on its "content" child that the server asks
// for with the "on…" flags; the content keeps its own input.
class GestureDetectorControl final : public ControlWidget {
public:
    GestureDetectorControl();
    ~GestureDetectorControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<GestureDetectorItem> item_;
    std::unique_ptr<ErrorItem> error_;
    ChildSlots content_;
    CommonWrappers wrappers_;
};
