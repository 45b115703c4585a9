#pragma once

#include <QColor>
#include <memory>

#include "items/fill_item.h"

// The divider between two groups of a menu's items: a hairline across a 16 high strip.
class MenuDividerItem final : public LayoutItem<LayoutBox> {
public:
    static constexpr double kHeight = 16;

    MenuDividerItem();
    ~MenuDividerItem() override;
    void setColor(const QColor& color) { line_->setColor(color); }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicHeight(double) const override { return kHeight; }
    double computeMaxIntrinsicHeight(double) const override { return kHeight; }
    void applyGeometry() override;

private:
    std::unique_ptr<FillItem> line_;
};
