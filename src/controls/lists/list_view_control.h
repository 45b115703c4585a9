#pragma once

#include "controls/lists/virtual_list_control.h"

// "listview": the visible children one after another along the axis, with "spacing" (and a
// divider line in it) between them when built on demand.
class ListViewControl final : public VirtualListControl {
protected:
    VirtualListSettings settings(const ControlBuild& build, VirtualListSettings common) override;
};
