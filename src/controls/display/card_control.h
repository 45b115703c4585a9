#pragma once

#include "controls/core/child_slots.h"
#include "controls/display/card_item.h"
#include "controls/wrappers/leaf_control.h"

// "card": a Material 3 card (elevated, filled or outlined) around its "content" child.
class CardControl final : public LeafControl<CardItem> {
protected:
    void update(const ControlBuild& build, CardItem& item) override;

private:
    ChildSlots content_;
};
