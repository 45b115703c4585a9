#pragma once

#include <QHash>
#include <memory>
#include <vector>

#include "controls/wrappers/common_wrappers.h"
#include "controls/core/control_slot.h"
#include "controls/core/control_widget.h"
#include "controls/navigation/drawer_destination_item.h"

class FlexLayout;
class PaddingBox;
template <typename Node>
class FilledItem;

// What a navigation drawer tells its destinations.
struct DrawerDestinationHost {
    // The index of each destination by id.
    QHash<QString, int> indexes;
    int selectedIndex = 0;
    bool disabled = false;
    QColor indicator;
    EdgeInsets tilePadding;
    std::function<void(int index)> select;
};

// "navigationdrawer", the panel of a view's start or end drawer: its unnamed visible children
// in order, "navigationdrawerdestination" children as selectable destinations and any other
// control built in its place among them. A user's selection is reported as "selectedIndex"
// and the event "change"; the server's "selectedIndex" is adopted whenever it differs.
class NavigationDrawerControl final : public ControlWidget {
public:
    NavigationDrawerControl();
    ~NavigationDrawerControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void buildChildren(const ControlBuild& build, const std::vector<Control>& children);
    void place();
    void select(int index);

    QString id_;
    VanuControlBackend* backend_ = nullptr;
    int selectedIndex_ = 0;
    DrawerDestinationHost host_;
    std::unique_ptr<FilledItem<PaddingBox>> panel_;
    std::unique_ptr<LayoutItem<FlexLayout>> column_;
    std::vector<std::unique_ptr<ControlSlot>> slots_;
    CommonWrappers wrappers_;
};

// "navigationdrawerdestination", built by its drawer: "label", "icon", "selectedIcon",
// "disabled", "bgColor" (the indicator's color when selected).
class NavigationDrawerDestinationControl final : public ControlWidget {
public:
    explicit NavigationDrawerDestinationControl(const DrawerDestinationHost& host);
    ~NavigationDrawerDestinationControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    const DrawerDestinationHost& host_;
    std::unique_ptr<DrawerDestinationItem> item_;
    // The index a tap selects; -1 while disabled.
    int tapIndex_ = -1;
};
