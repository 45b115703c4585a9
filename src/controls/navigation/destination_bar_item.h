#pragma once

#include <QColor>
#include <optional>

#include "items/layout_item.h"
#include "style/decoration.h"

// The body of a navigation bar or an iOS tab bar: its destinations side by side in equal
// shares of its width (in reading order), at the bar's height, on its background with an
// optional line along its top edge.
class DestinationBarItem final : public LayoutItem<LayoutBox> {
public:
    DestinationBarItem();
    void setBackground(const QColor& color);
    void setTopBorder(const std::optional<BorderSide>& side);
    void setBarHeight(double height);
    void setRightToLeft(bool rightToLeft);
    QColor background() const { return background_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicHeight(double) const override { return height_; }
    double computeMaxIntrinsicHeight(double) const override { return height_; }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QColor background_ = Qt::transparent;
    std::optional<BorderSide> top_;
    double height_ = 80;
    bool rightToLeft_ = false;
};
