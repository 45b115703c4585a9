#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"

class CircleAvatarItem;

// "circleavatar": a circle with a background color and image, a "content" child (initials,
// an icon) and a foreground image; an image that fails to load sends "imageError" with
// "foreground" or "background".
class CircleAvatarControl final : public ControlWidget {
public:
    CircleAvatarControl();
    ~CircleAvatarControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<CircleAvatarItem> avatar_;
    ChildSlots content_;
    CommonWrappers wrappers_;
};
