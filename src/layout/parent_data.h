#pragma once

#include <optional>

#include "layout/layout_types.h"

// What a flex parent reads from a child ("expand", "expandLoose"). A flex of 0 makes the child
// inflexible.
struct FlexParentData {
    int flex = 0;
    FlexFit fit = FlexFit::Tight;

    bool operator==(const FlexParentData&) const = default;
};

// What a stack reads from a child ("left", "top", "right", "bottom"; width and height of a
// positioned box). A child with none of them is placed by the stack's alignment.
struct PositionedParentData {
    std::optional<double> left;
    std::optional<double> top;
    std::optional<double> right;
    std::optional<double> bottom;
    std::optional<double> width;
    std::optional<double> height;

    bool isPositioned() const { return left || top || right || bottom || width || height; }

    bool operator==(const PositionedParentData&) const = default;
};
