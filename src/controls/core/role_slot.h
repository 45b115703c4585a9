#pragma once

#include <memory>

#include "controls/core/child_slots.h"
#include "items/layout_item.h"
#include "layout/padding_box.h"

// One child control in a named role (a field's "prefix", a tile's "leading" ...): a box of
// its own holds it, so each role is placed apart. No child, no box.
class RoleSlot {
public:
    ItemNode update(ControlEnvironment& env, const std::optional<Control>& child,
                    const ControlInputs& inputs) {
        if (!child) {
            slot_.reset();
            holder_.reset();
            return {};
        }
        if (!holder_) {
            holder_ = std::make_unique<LayoutItem<PaddingBox>>();
            slot_ = std::make_unique<ChildSlots>();
        }
        slot_->updateSingle(env, ItemNode::of(holder_.get()), child, inputs);
        return ItemNode::of(holder_.get());
    }

private:
    std::unique_ptr<LayoutItem<PaddingBox>> holder_;
    std::unique_ptr<ChildSlots> slot_;  // goes before its holder
};
