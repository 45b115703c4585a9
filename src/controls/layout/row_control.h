#pragma once

#include "controls/layout/flex_control.h"

// "row": a flex layout along the horizontal axis.
class RowControl final : public FlexControl {
public:
    RowControl() : FlexControl(Axis::Horizontal) {}
};
