#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/role_slot.h"
#include "controls/navigation/destination_views.h"
#include "controls/wrappers/common_wrappers.h"

class RailItem;

// "navigationrail", the Material side navigation: a "leading" and a "trailing" control around
// its unnamed visible children as destinations, stacked (labels under the icons as "labelType"
// says) or "extended" (labels beside them). Without "selectedIndex" no destination is selected.
class NavigationRailControl final : public ControlWidget {
public:
    static constexpr double kMinWidth = 80;
    static constexpr double kMinExtendedWidth = 256;

    NavigationRailControl();
    ~NavigationRailControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<RailItem> rail_;
    RoleSlot leading_;
    RoleSlot trailing_;
    DestinationViews destinations_;
    CommonWrappers wrappers_;
};
