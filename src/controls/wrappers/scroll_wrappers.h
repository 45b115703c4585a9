#pragma once

#include <memory>

#include "controls/wrappers/scroll_notification_control.h"
#include "controls/wrappers/scrollable_control.h"

// What every scrollable control puts its content into: the scroll wrapper, and the scroll
// notification wrapper over it while "onScroll" is on.
class ScrollWrappers {
public:
    ScrollWrappers();
    ~ScrollWrappers();

    ItemNode build(const ControlBuild& build, ItemNode child, Axis axis,
                   ScrollPosition* position = nullptr);
    const ScrollableControl& scrollable() const { return scrollable_; }

private:
    ScrollableControl scrollable_;
    std::unique_ptr<ScrollNotificationControl> notifications_;
};
