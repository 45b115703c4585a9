#pragma once

#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "controls/core/control_widget.h"
#include "controls/core/role_slot.h"
#include "controls/wrappers/common_wrappers.h"
#include "layout/flex_layout.h"
#include "style/text_style.h"

class TabBarItem;
class TabItem;
class TabPagesItem;
class VanuControlBackend;

// "tabs": a tab bar of its visible children and, when any of them has a "content" child, their
// pages below it. A tap on a tab sends "click"; the selection moves with an animation, and once
// it settles on another tab (a tap, a swipe of the pages or the keyboard) it is written as
// "selectedIndex" and sent as "change". A server's "selectedIndex" moves it without an event;
// one outside the tabs is ignored.
class TabsControl final : public ControlWidget {
public:
    static constexpr int kDefaultDurationMs = 50;

    TabsControl();
    ~TabsControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    struct Tab;
    struct Colors {
        QColor selected;
        QColor unselected;
        QColor selectedStateLayer;
        QColor unselectedStateLayer;
        TextStyle selectedStyle;
        TextStyle unselectedStyle;
    };
    // Builds the tabs and their pages; whether any tab has a page.
    bool buildTabs(const ControlBuild& build, const std::vector<Control>& tabs);
    void restyle();
    void animateTo(int index);
    void settled();
    void tapped(int index);
    void focusNeighbour(size_t from, int step);

    QString id_;
    VanuControlBackend* backend_ = nullptr;
    // The tab ids joined: a new set of tabs starts the selection anew.
    QString tabIds_;
    int index_ = 0;
    int lastIndex_ = 0;
    std::unique_ptr<LayoutItem<FlexLayout>> column_;
    std::unique_ptr<TabBarItem> bar_;
    std::unique_ptr<TabPagesItem> pages_;
    std::unordered_map<QString, std::unique_ptr<Tab>> tabs_;
    std::vector<Tab*> order_;
    Colors colors_;
    CommonWrappers wrappers_;
};
