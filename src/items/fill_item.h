#pragma once

#include "items/filled_item.h"

// A rectangle of one color placed by its parent's own code, outside the layout: a pressed
// highlight, a separator line.
class FillItem final : public FilledItem<LayoutBox> {
protected:
    QSizeF performLayout(const BoxConstraints& constraints) override {
        return constraints.biggest();
    }
};
