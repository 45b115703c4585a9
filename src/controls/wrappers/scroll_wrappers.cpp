/*
 * Wraps content in the scroll wrapper and, while "onScroll" is true, adds a notification control
 * that listens to the scroll wrapper's position.
 */
#include "controls/wrappers/scroll_wrappers.h"

ScrollWrappers::ScrollWrappers() = default;

ScrollWrappers::~ScrollWrappers() = default;

ItemNode ScrollWrappers::build(const ControlBuild& build, ItemNode child, Axis axis,
                               ScrollPosition* position) {
    const ItemNode scrolled = scrollable_.build(build, child, axis, position);
    // Turning "onScroll" off destroys the notification control and its throttle marks, so turning
    // it on again starts afresh.
    if (build.control().attrBool(QStringLiteral("onScroll"), false).value_or(false)) {
        if (!notifications_) {
            notifications_ = std::make_unique<ScrollNotificationControl>();
        }
        notifications_->build(build, scrollable_.position());
    } else {
        notifications_.reset();
    }
    return scrolled;
}
