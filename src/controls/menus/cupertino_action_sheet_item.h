#pragma once

#include <QColor>
#include <memory>
#include <vector>

#include "items/layout_item.h"

class DecorationItem;
class FillItem;

// An iOS-style action sheet: a rounded group of the title and message over the actions, with
// hairlines between them, and the cancel button in a rounded box of its own under it. It is as
// wide as it may be (its content's width when unbounded).
class CupertinoActionSheetItem final : public LayoutItem<LayoutBox> {
public:
    CupertinoActionSheetItem();
    ~CupertinoActionSheetItem() override;

    void setColors(const QColor& group, const QColor& cancel, const QColor& divider);
    // Any part may be absent.
    void setParts(ItemNode title, ItemNode message, const std::vector<ItemNode>& actions,
                  ItemNode cancel);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;

private:
    bool hasHeader() const { return title_ || message_; }
    // The hairlines between the group's sections, one per gap.
    void showDividers(size_t count);

    std::unique_ptr<DecorationItem> group_;
    std::unique_ptr<DecorationItem> cancelBox_;
    std::vector<std::unique_ptr<FillItem>> dividers_;
    ItemNode title_;
    ItemNode message_;
    std::vector<ItemNode> actions_;
    ItemNode cancel_;
    QColor divider_;
};
