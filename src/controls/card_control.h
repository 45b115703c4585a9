#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class CardItem;

// "card": a Material 3 card (elevated, filled or outlined) around its "content" child.
class CardControl final : public ControlWidget {
public:
    CardControl();
    ~CardControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<CardItem> card_;
    ChildSlots content_;
    CommonWrappers wrappers_;
};
