#pragma once

#include "layout/box_constraints.h"

// `size` brought within `constraints` one side at a time, the other side following `ratio`
// (width / height) while the limits allow.
QSizeF constrainKeepingRatio(const BoxConstraints& constraints, QSizeF size, double ratio);
