#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/control_widget.h"

class IconItem;

// "icon": one glyph of the Material or iOS icon font by "name", in "size" and "color".
class IconControl final : public ControlWidget {
public:
    IconControl();
    ~IconControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<IconItem> icon_;
    CommonWrappers wrappers_;
};
