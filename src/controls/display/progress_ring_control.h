#pragma once

#include "controls/display/progress_ring_item.h"
#include "controls/wrappers/leaf_control.h"

// "progressring": a Material circular progress indicator; without "value" it spins.
class ProgressRingControl final : public LeafControl<ProgressRingItem> {
protected:
    void update(const ControlBuild& build, ProgressRingItem& item) override;
};
