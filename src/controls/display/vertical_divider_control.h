#pragma once

#include "controls/display/divider_line_control.h"

// "verticaldivider": a vertical line, "width" wide.
class VerticalDividerControl final : public DividerLineControl {
public:
    VerticalDividerControl() : DividerLineControl(Axis::Vertical) {}
};
