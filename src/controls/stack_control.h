#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class StackLayout;

// "stack": visible children on top of each other, the first lowest; children with "left",
// "top", "right" or "bottom" are placed by those edges, the others by "alignment".
class StackControl final : public ControlWidget {
public:
    StackControl();
    ~StackControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<LayoutItem<StackLayout>> stack_;
    ChildSlots children_;
    CommonWrappers wrappers_;
};
