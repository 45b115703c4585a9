#pragma once

#include "controls/core/child_slots.h"
#include "controls/gestures/transparent_pointer_item.h"
#include "controls/wrappers/leaf_control.h"

// "transparentpointer": its "content" child takes the pointer, and so does whatever lies
// beneath it.
class TransparentPointerControl final : public LeafControl<TransparentPointerItem> {
protected:
    void update(const ControlBuild& build, TransparentPointerItem& item) override;

private:
    ChildSlots content_;
};
