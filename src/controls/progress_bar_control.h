#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/control_widget.h"

class LinearProgressItem;

// "progressbar": a Material linear progress indicator; without "value" it runs the
// indeterminate animation.
class ProgressBarControl final : public ControlWidget {
public:
    ProgressBarControl();
    ~ProgressBarControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<LinearProgressItem> bar_;
    CommonWrappers wrappers_;
};
