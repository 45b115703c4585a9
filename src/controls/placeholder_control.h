#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class PlaceholderItem;

// "placeholder": a crossed box standing in for content to come, or its first visible child.
class PlaceholderControl final : public ControlWidget {
public:
    PlaceholderControl();
    ~PlaceholderControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<PlaceholderItem> box_;
    ChildSlots child_;
    CommonWrappers wrappers_;
};
