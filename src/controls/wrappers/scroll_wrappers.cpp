#include "controls/wrappers/scroll_wrappers.h"

ScrollWrappers::ScrollWrappers() = default;

ScrollWrappers::~ScrollWrappers() = default;

ItemNode ScrollWrappers::build(const ControlBuild& build, ItemNode child, Axis axis,
                               ScrollPosition* position) {
    return scrollable_.build(build, child, axis, position);
}
