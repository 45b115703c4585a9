#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/control_widget.h"
#include "layout/layout_types.h"

class DividerItem;

// A Material divider line along one axis; what the theme's divider defaults leave open comes
// from Material 3 (thickness 1, outline-variant color, 16 across).
class DividerLineControl : public ControlWidget {
public:
    ~DividerLineControl() override;
    ItemNode build(const ControlBuild& build) override;

protected:
    DividerLineControl(Axis axis, const char* kind);

private:
    Axis axis_;
    const char* kind_;
    std::unique_ptr<DividerItem> line_;
    CommonWrappers wrappers_;
};
