#pragma once

#include "items/layout_item.h"

// Nothing, of zero size: what an absent control or a non-visual one without a next child shows.
class EmptyItem final : public LayoutItem<LayoutBox> {
protected:
    QSizeF performLayout(const BoxConstraints& constraints) override {
        return constraints.constrain({0, 0});
    }
};
