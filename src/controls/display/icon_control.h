#pragma once

#include "controls/wrappers/leaf_control.h"
#include "items/icon_item.h"

// "icon": one glyph of the Material or iOS icon font by "name", in "size" and "color".
class IconControl final : public LeafControl<IconItem> {
protected:
    void update(const ControlBuild& build, IconItem& item) override;
};
