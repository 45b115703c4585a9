#pragma once

#include <QHash>
#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

#include "controls/core/control_slot.h"
#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"
#include "controls/wrappers/scroll_wrappers.h"
#include "items/virtual_list_item.h"

// What the scrolling lists share: the children shown in a viewport that holds items only for
// those that show (and "cacheExtent" around them), the list's own scroll position handed to the
// scroll wrappers, and the attributes every list reads. With "buildControlsOnDemand" off, every
// child is built at once and kept; only their placing is lazy then.
class VirtualListControl : public ControlWidget, private VirtualListSource {
public:
    VirtualListControl();
    ~VirtualListControl() override;
    ItemNode build(const ControlBuild& build) final;

protected:
    // The type's own settings over `common`, which holds what every list reads.
    virtual VirtualListSettings settings(const ControlBuild& build,
                                         VirtualListSettings common) const = 0;
    // The children shown as items, in order.
    virtual std::vector<Control> items(const ControlBuild& build) const;
    bool onDemand() const { return onDemand_; }
    VirtualListItem& list() { return *list_; }
    const QStringList& itemIds() const { return ids_; }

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
