#pragma once

#include <memory>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"
#include "controls/wrappers/scroll_wrappers.h"
#include "layout/layout_types.h"

class FlexLayout;
class WrapLayout;

// A row or a column: its visible children in a flex layout along the axis ("expand" shares the
// free space), or in wrapping runs when "wrap" is on; it scrolls as its "scroll" mode says.
class FlexControl : public ControlWidget {
public:
    ~FlexControl() override;
    ItemNode build(const ControlBuild& build) override;

protected:
    explicit FlexControl(Axis axis);

private:
    ItemNode buildFlex(const ControlBuild& build);
    ItemNode buildWrap(const ControlBuild& build);

    Axis axis_;
    std::unique_ptr<LayoutItem<FlexLayout>> flex_;
    std::unique_ptr<LayoutItem<WrapLayout>> wrap_;
    ChildSlots children_;
    ScrollWrappers scroll_;
    CommonWrappers wrappers_;
};
