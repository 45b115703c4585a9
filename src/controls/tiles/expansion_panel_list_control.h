#pragma once

#include <memory>
#include <unordered_map>

#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"

class FramedColumnItem;

// "expansionpanellist": a column of panels (the visible children named "expansionpanel"), each
// a header over a body that opens and shuts in 200 ms. A panel shows as its "expanded" says: a
// click on its expand button (or on the whole header with "canTapHeader") writes the new
// "expanded" back to the panel, then sends "change" with the panel's index to the list. A
// disabled list does not react. A panel without a header or a body shows a placeholder tile.
class ExpansionPanelListControl final : public ControlWidget {
public:
    ExpansionPanelListControl();
    ~ExpansionPanelListControl() override;
    ItemNode build(const ControlBuild& build) override;

    struct Panel;

private:
    // By panel id: a panel that moves keeps its items and its animation.
    std::unordered_map<QString, std::unique_ptr<Panel>> panels_;
    std::unique_ptr<FramedColumnItem> list_;
    CommonWrappers wrappers_;
};
