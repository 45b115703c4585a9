#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/control_widget.h"

class ProgressRingItem;

// "progressring": a Material circular progress indicator; without "value" it spins.
class ProgressRingControl final : public ControlWidget {
public:
    ProgressRingControl();
    ~ProgressRingControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<ProgressRingItem> ring_;
    CommonWrappers wrappers_;
};
