#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class ContainerItem;

// "container": one "content" child in a box with a size, margin, padding and alignment, a
// decoration behind it and one in front, and the pointer events the server asks for.
class ContainerControl final : public ControlWidget {
public:
    ContainerControl();
    ~ContainerControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void setEvents(const ControlBuild& build);

    std::unique_ptr<ContainerItem> box_;
    ChildSlots content_;
    CommonWrappers wrappers_;
};
