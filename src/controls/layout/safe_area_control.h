#pragma once

#include <memory>

#include "controls/wrappers/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class ErrorItem;
class SafeAreaItem;

// "safearea": its "content" child padded clear of the system's intrusions on the chosen
// sides, with at least "minimumPadding" all round.
class SafeAreaControl final : public ControlWidget {
public:
    SafeAreaControl();
    ~SafeAreaControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<SafeAreaItem> area_;
    std::unique_ptr<ErrorItem> missingContent_;
    ChildSlots content_;
    CommonWrappers wrappers_;
};
