#pragma once

#include "controls/navigation/bar_paint.h"
#include "layout/flex_layout.h"

// The body of an iOS-style navigation bar: its background and its bottom hairline, under a
// column of the toolbar row and, in the large-title form, the large title.
class CupertinoBarItem final : public BarItem<FlexLayout> {
public:
    CupertinoBarItem() : BarItem(BarPaint::Edge::bottom) {}
};
