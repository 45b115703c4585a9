#pragma once

#include "layout/layout_types.h"

// Where `count` items start and how far apart they sit when `freeSpace` is left over along an
// axis, by a main-axis (or run) alignment. Added to any fixed spacing between the items.
struct FreeSpaceSplit {
    double leading = 0;
    double between = 0;
};

FreeSpaceSplit splitFreeSpace(MainAxisAlignment alignment, double freeSpace, int count);
