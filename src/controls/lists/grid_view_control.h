#pragma once

#include "controls/lists/virtual_list_control.h"

// "gridview": the visible children as cells of one size, "runsCount" across the axis (or as
// many as fit "maxExtent"), shaped by "childAspectRatio".
class GridViewControl final : public VirtualListControl {
protected:
    VirtualListSettings settings(const ControlBuild& build, VirtualListSettings common) override;
};
