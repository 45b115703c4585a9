/*
 * Lays out the bar's destinations side by side in equal shares of its width, at the bar's height,
 * and mirrors their order in right-to-left. Each setter marks layout as needed only when its value
 * changes, and performLayout does all the placing.
 */
#include "controls/navigation/destination_bar_item.h"

namespace {

// A share of an unbounded bar.
constexpr double kUnboundedShare = 80;

}  // namespace

void DestinationBarItem::setBarHeight(double height) {
    if (height != height_) {
        height_ = height;
        markNeedsLayout();
    }
}

void DestinationBarItem::setRightToLeft(bool rightToLeft) {
    if (rightToLeft != rightToLeft_) {
        rightToLeft_ = rightToLeft;
        markNeedsLayout();
    }
}

QSizeF DestinationBarItem::performLayout(const BoxConstraints& constraints) {
    const std::vector<LayoutBox*>& destinations = LayoutBox::children();
    const double count = double(destinations.size());
    const double width =
        constraints.hasBoundedWidth() ? constraints.maxWidth : kUnboundedShare * count;
    const QSizeF box = constraints.constrain({width, height_});
    // With no bound on width, three destinations ask for 3 × 80 = 240 before the constraints clamp
    // it. With no destinations the share is 0, so nothing is divided by zero.
    const double share = count > 0 ? box.width() / count : 0;
    for (size_t index = 0; index < destinations.size(); ++index) {
        destinations[index]->layout(BoxConstraints::tight({share, box.height()}));
        // In right-to-left with three destinations, index 0 takes place 2 and so sits at 2 ×
        // share.
        const size_t place = rightToLeft_ ? destinations.size() - 1 - index : index;
        destinations[index]->setOffset({share * double(place), 0});
    }
    return box;
}
