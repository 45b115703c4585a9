#pragma once

#include "controls/display/divider_line_control.h"

// "divider": a horizontal line, "height" tall.
class DividerControl final : public DividerLineControl {
public:
    DividerControl() : DividerLineControl(Axis::Horizontal) {}
};
