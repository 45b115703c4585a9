#pragma once

#include "layout/layout_types.h"
#include "style/enumerations.h"

// A wrap alignment name as the wrap layout places runs and children.
MainAxisAlignment fromWrapAlignment(WrapAlignment alignment);
