#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class TransparentPointerItem;

// "transparentpointer": its "content" child takes the pointer, and so does whatever lies
// beneath it.
class TransparentPointerControl final : public ControlWidget {
public:
    TransparentPointerControl();
    ~TransparentPointerControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<TransparentPointerItem> pointer_;
    ChildSlots content_;
    CommonWrappers wrappers_;
};
