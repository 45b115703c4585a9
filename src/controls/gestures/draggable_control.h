#pragma once

#include <memory>
#include <optional>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class ErrorItem;
class DraggableItem;

// "draggable": its "content" can be dragged onto drop targets of the same "group". While it is
// dragged, "content_feedback" (else the content at half opacity) follows the pointer and
// "content_when_dragging" (else the content) stays in its place.
class DraggableControl final : public ControlWidget {
public:
    DraggableControl();
    ~DraggableControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    // Shows the children the drag state asks for.
    void showChildren();

    std::unique_ptr<DraggableItem> item_;
    std::unique_ptr<ErrorItem> error_;
    ControlEnvironment* env_ = nullptr;
    ControlInputs childInputs_;
    std::optional<Control> content_;
    std::optional<Control> feedback_;
    std::optional<Control> whenDragging_;
    ChildSlots source_;
    ChildSlots feedbackSlot_;
};
