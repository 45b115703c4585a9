#pragma once

#include <QString>
#include <memory>
#include <unordered_map>

#include "controls/wrappers/common_wrappers.h"
#include "controls/core/control_widget.h"
#include "items/layout_item.h"
#include "layout/flex_layout.h"
#include "layout/padding_box.h"

class ErrorItem;
struct SegmentView;

// "segmentedbutton": the Material segmented button. Its "segment" children (each with a
// "value", an "icon" and a "label" child) stand side by side or stacked; "selected" (a JSON
// list of values) marks the chosen ones with a check mark or the "selectedIcon" child. A press
// writes the new selection back to "selected" and sends "change" with it.
class SegmentedButtonControl final : public ControlWidget {
public:
    SegmentedButtonControl();
    ~SegmentedButtonControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<LayoutItem<PaddingBox>> padding_;
    std::unique_ptr<LayoutItem<FlexLayout>> group_;
    // By segment id, so a segment keeps its items while the others change.
    std::unordered_map<QString, std::unique_ptr<SegmentView>> segments_;
    std::unique_ptr<ErrorItem> error_;
    CommonWrappers wrappers_;
};
