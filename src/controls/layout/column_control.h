#pragma once

#include "controls/layout/flex_control.h"

// "column": a flex layout along the vertical axis.
class ColumnControl final : public FlexControl {
public:
    ColumnControl() : FlexControl(Axis::Vertical) {}
};
