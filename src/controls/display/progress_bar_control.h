#pragma once

#include "controls/display/linear_progress_item.h"
#include "controls/wrappers/leaf_control.h"

// "progressbar": a Material linear progress indicator; without "value" it runs the
// indeterminate animation.
class ProgressBarControl final : public LeafControl<LinearProgressItem> {
protected:
    void update(const ControlBuild& build, LinearProgressItem& item) override;
};
