#pragma once

#include "items/layout_item.h"

// The row inside a menu entry: the leading icon, the label, the trailing part (an icon, a
// shortcut) and the submenu arrow, 12 apart. Given a bounded width (the entries of a menu are
// as wide as the menu) the label takes what the others leave, so the trailing part lines up
// at the end of every entry; unbounded (a bar's entries) it is the width of its parts.
class MenuEntryRow final : public LayoutItem<LayoutBox> {
public:
    static constexpr double kGap = 12;

    // Any of them may be absent; the order is the row's.
    void setParts(ItemNode leading, ItemNode label, ItemNode trailing, ItemNode arrow);
    void setDirection(TextDirection direction);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;

private:
    double partsWidth(bool withLabel, double height) const;

    LayoutBox* label_ = nullptr;
    TextDirection direction_ = TextDirection::LeftToRight;
};
