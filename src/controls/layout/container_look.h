#pragma once

#include <optional>

#include "layout/container_box.h"
#include "style/decoration.h"

// What a container's "animate" attribute animates: its box and its two decorations.
struct ContainerLook {
    ContainerSettings settings;
    std::optional<BoxDecoration> background;
    std::optional<BoxDecoration> foreground;
    bool operator==(const ContainerLook&) const = default;
};

// Between two looks at `t` (0 to 1), for the implicit animator. Extents given on one side
// only jump at the end.
ContainerLook lerpValue(const ContainerLook& a, const ContainerLook& b, double t);
