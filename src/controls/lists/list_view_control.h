#pragma once

#include <QHash>
#include <QStringList>
#include <memory>
#include <unordered_map>

#include "controls/core/control_slot.h"
#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"
#include "controls/wrappers/scroll_wrappers.h"
#include "items/virtual_list_item.h"

// "listview": the visible children one after another along the axis, in a viewport that holds
// items only for the children that show (and "cacheExtent" around them). With
// "buildControlsOnDemand" off, every child is built at once and kept; only their placing is
// lazy then, and "spacing" does not apply.
class ListViewControl : public ControlWidget, private VirtualListSource {
public:
    ListViewControl();
    ~ListViewControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    ItemNode itemAt(int index) override;
    void keepOnly(int first, int last) override;
    void setChildren(const ControlBuild& build);

    ControlEnvironment* env_ = nullptr;
    ControlInputs childInputs_;
    bool onDemand_ = true;
    QStringList ids_;
    QHash<QString, int> indexOf_;
    std::unordered_map<QString, std::unique_ptr<ControlSlot>> slots_;
    std::unique_ptr<VirtualListItem> list_;
    // After the list: it listens to the list's position, so it goes first.
    ScrollWrappers scroll_;
    CommonWrappers wrappers_;
};
