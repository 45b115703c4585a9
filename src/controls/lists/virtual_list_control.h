#pragma once

#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>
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
    virtual VirtualListSettings settings(const ControlBuild& build, VirtualListSettings common) = 0;
    // The children shown as items, in order.
    virtual std::vector<Control> items(const ControlBuild& build) const;
    // What the list shows for a child: its own item, or one around it.
    virtual ItemNode present(const QString& /*id*/, ItemNode root) { return root; }
    // The child's item was let go.
    virtual void released(const QString& /*id*/) {}
    // The items are others now, or in another order: indices held from before are stale.
    virtual void orderChanged() {}

    // "itemExtent" and "firstItemPrototype".
    static void readItemSizing(const Control& control, VirtualListSettings& settings);

    bool onDemand() const { return onDemand_; }
    VirtualListItem& list() { return *list_; }
    int itemCount() const { return int(ids_.size()); }
    int indexOf(const QString& id) const { return indexOf_.value(id, -1); }
    // Shows item `from` at `to` at once, before the store has the children in that order.
    void moveItem(int from, int to);

private:
    ItemNode itemAt(int index) override;
    void keepOnly(int first, int last) override;
    void setChildren(const ControlBuild& build);
    void setOrder(QStringList ids);
    // Erases the slot and tells the type.
    void dropSlot(std::unordered_map<QString, std::unique_ptr<ControlSlot>>::iterator& it);

    ControlEnvironment* env_ = nullptr;
    ControlInputs childInputs_;
    bool onDemand_ = true;
    QStringList ids_;
    // The store's order when an item was moved here, while the server has not followed.
    std::optional<QStringList> orderBeforeMove_;
    QHash<QString, int> indexOf_;
    std::unordered_map<QString, std::unique_ptr<ControlSlot>> slots_;
    std::unique_ptr<VirtualListItem> list_;
    // After the list: it listens to the list's position, so it goes first.
    ScrollWrappers scroll_;
    CommonWrappers wrappers_;
};
