#pragma once

#include "controls/navigation/bar_paint.h"

// The body of a navigation bar or an iOS tab bar: its destinations side by side in equal
// shares of its width (in reading order), at the bar's height, on its background with an
// optional line along its top edge.
class DestinationBarItem final : public BarItem<LayoutBox> {
public:
    DestinationBarItem() : BarItem(BarPaint::Edge::top) {}
    void setBarHeight(double height);
    void setRightToLeft(bool rightToLeft);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicHeight(double) const override { return height_; }
    double computeMaxIntrinsicHeight(double) const override { return height_; }

private:
    double height_ = 80;
    bool rightToLeft_ = false;
};
