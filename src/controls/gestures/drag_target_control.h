#pragma once

#include <memory>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class ErrorItem;
class DropTargetItem;

// "dragtarget": its "content" is a place where draggables of the same "group" can be dropped.
class DragTargetControl final : public ControlWidget {
public:
    DragTargetControl();
    ~DragTargetControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<DropTargetItem> item_;
    std::unique_ptr<ErrorItem> error_;
    ChildSlots content_;
};
