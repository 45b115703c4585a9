#pragma once

#include <QColor>
#include <memory>
#include <vector>

#include "items/layout_item.h"

class DecorationItem;
class FillItem;

// The surface of an iOS-style alert dialog: 270 wide with 14 corners, the title and the
// content centred in its header, the actions under hairlines. Two actions that fit go side by
// side; otherwise each has a row of its own.
class CupertinoDialogItem final : public LayoutItem<LayoutBox> {
public:
    static constexpr double kWidth = 270;
    static constexpr double kCornerRadius = 14;

    CupertinoDialogItem();
    ~CupertinoDialogItem() override;

    void setColors(const QColor& background, const QColor& divider);
    void setParts(ItemNode title, ItemNode content, const std::vector<ItemNode>& actions);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void applyGeometry() override;

private:
    // The `index`th separator line, made when first asked for.
    FillItem& hairline(size_t index);

    std::unique_ptr<DecorationItem> background_;
    std::vector<std::unique_ptr<FillItem>> hairlines_;
    QColor divider_;
    ItemNode title_;
    ItemNode content_;
    std::vector<ItemNode> actions_;
};
