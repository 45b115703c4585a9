#pragma once

#include "controls/display/divider_item.h"
#include "controls/wrappers/leaf_control.h"
#include "layout/layout_types.h"

// A Material divider line along one axis; what the theme's divider defaults leave open comes
// from Material 3 (thickness 1, outline-variant color, 16 across).
class DividerLineControl : public LeafControl<DividerItem, LeafWrappers::base> {
protected:
    explicit DividerLineControl(Axis axis) : axis_(axis) {}
    void update(const ControlBuild& build, DividerItem& item) override;

private:
    Axis axis_;
};
