#pragma once

#include <memory>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class ErrorItem;
class ReorderGripItem;

// "reorderabledraggable": its first visible child is a handle that moves item "index" of the
// enclosing reorderable list.
class ReorderableDraggableControl final : public ControlWidget {
public:
    ReorderableDraggableControl();
    ~ReorderableDraggableControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<ReorderGripItem> item_;
    std::unique_ptr<ErrorItem> error_;
    ChildSlots content_;
};
