#pragma once

#include <QColor>
#include <memory>
#include <vector>

#include "items/layout_item.h"
#include "style/decoration.h"
#include "style/geometry.h"

class DecorationItem;

struct BannerLayout {
    // Around the leading control, and around the row of the leading control and the content.
    EdgeInsets leadingPadding;
    EdgeInsets contentPadding;
    EdgeInsets margin;
    // The actions go under the content (else beside it, when there is one action).
    bool actionsBelow = false;
    double minActionBarHeight = 52;
    QColor divider;
    bool operator==(const BannerLayout&) const = default;
};

// A Material banner across the top of the page: a leading icon, the content, the actions at
// the end (beside the content or in a row under it), and a divider along its bottom edge.
class BannerItem final : public LayoutItem<LayoutBox> {
public:
    BannerItem();
    ~BannerItem() override;

    void setDecoration(const BoxDecoration& decoration);
    void setLayout(const BannerLayout& layout);
    void setParts(ItemNode leading, ItemNode content, const std::vector<ItemNode>& actions);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;

private:
    std::unique_ptr<DecorationItem> background_;
    std::unique_ptr<DecorationItem> divider_;
    BannerLayout layout_;
    ItemNode leading_;
    ItemNode content_;
    std::vector<ItemNode> actions_;
};
