#pragma once

#include "controls/core/child_slots.h"
#include "controls/display/circle_avatar_item.h"
#include "controls/wrappers/leaf_control.h"

// "circleavatar": a circle with a background color and image, a "content" child (initials,
// an icon) and a foreground image; an image that fails to load sends "imageError" with
// "foreground" or "background".
class CircleAvatarControl final : public LeafControl<CircleAvatarItem> {
protected:
    void update(const ControlBuild& build, CircleAvatarItem& item) override;

private:
    ChildSlots content_;
};
