#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/navigation/destination_views.h"
#include "controls/wrappers/common_wrappers.h"

class DestinationBarItem;

// "cupertinonavigationbar", the iOS tab bar: its visible children as destinations (a navigation
// bar that turns iOS-style hands over only its unnamed ones), icons of "iconSize" over small
// labels in the active or the inactive color, on the translucent bar with a hairline on top.
class CupertinoNavigationBarControl final : public ControlWidget {
public:
    static constexpr double kHeight = 50;

    explicit CupertinoNavigationBarControl(bool unnamedDestinationsOnly = false);
    ~CupertinoNavigationBarControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    bool unnamedOnly_;
    std::unique_ptr<DestinationBarItem> bar_;
    DestinationViews destinations_;
    CommonWrappers wrappers_;
};

// "navigationbar", the Material bottom navigation bar: its unnamed visible children as
// destinations in equal shares of an 80 high bar, the selected one on a pill that grows in.
// Adaptive on iOS and macOS it is the iOS tab bar instead.
class NavigationBarControl final : public ControlWidget {
public:
    static constexpr double kHeight = 80;

    NavigationBarControl();
    ~NavigationBarControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<DestinationBarItem> bar_;
    DestinationViews destinations_;
    CommonWrappers wrappers_;
    std::unique_ptr<CupertinoNavigationBarControl> iosStyle_;
};
