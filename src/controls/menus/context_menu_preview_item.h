#pragma once

#include "items/layout_item.h"

// What an open iOS-style context menu shows over the page: the lent content, and the actions
// under it in a box of their own width.
class ContextMenuPreviewItem final : public LayoutItem<LayoutBox> {
public:
    // The actions box: 250 wide inside its 8 edge padding.
    static constexpr double kActionsWidth = 266;
    static constexpr double kGap = 8;

    ContextMenuPreviewItem();
    void setParts(ItemNode preview, ItemNode actions);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;

private:
    ItemNode preview_;
    ItemNode actions_;
};
