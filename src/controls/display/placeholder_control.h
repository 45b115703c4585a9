#pragma once

#include "controls/core/child_slots.h"
#include "controls/display/placeholder_item.h"
#include "controls/wrappers/leaf_control.h"

// "placeholder": a crossed box standing in for content to come, or its first visible child.
class PlaceholderControl final : public LeafControl<PlaceholderItem, LeafWrappers::base> {
protected:
    void update(const ControlBuild& build, PlaceholderItem& item) override;

private:
    ChildSlots child_;
};
