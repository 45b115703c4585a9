#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/role_slot.h"
#include "controls/wrappers/common_wrappers.h"

class BottomAppBarItem;

// "bottomappbar", the Material bottom app bar: its "content" child inside the padding of an
// 80 high surface, with a notch ("shape", "notchMargin") around the view's floating action
// button when the button is docked on it.
class BottomAppBarControl final : public ControlWidget {
public:
    BottomAppBarControl();
    ~BottomAppBarControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<BottomAppBarItem> bar_;
    RoleSlot content_;
    CommonWrappers wrappers_;
};
