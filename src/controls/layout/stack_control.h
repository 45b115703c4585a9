#pragma once

#include "controls/core/child_slots.h"
#include "controls/wrappers/leaf_control.h"
#include "items/layout_item.h"
#include "layout/stack_layout.h"

// "stack": visible children on top of each other, the first lowest; children with "left",
// "top", "right" or "bottom" are placed by those edges, the others by "alignment".
class StackControl final : public LeafControl<LayoutItem<StackLayout>> {
protected:
    void update(const ControlBuild& build, LayoutItem<StackLayout>& item) override;

private:
    ChildSlots children_;
};
