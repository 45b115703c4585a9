#pragma once

#include <memory>

#include "items/layout_item.h"
#include "style/decoration.h"

class DecorationItem;

// A snack bar: its content on the left, its action and close button on the right, on the
// snack bar's decoration; at least 48 high.
class SnackBarItem final : public LayoutItem<LayoutBox> {
public:
    SnackBarItem();
    ~SnackBarItem() override;

    void setDecoration(const BoxDecoration& decoration);
    void setPadding(const EdgeInsets& padding);
    void setParts(ItemNode content, ItemNode action, ItemNode close);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void applyGeometry() override;

private:
    std::unique_ptr<DecorationItem> background_;
    EdgeInsets padding_;
    ItemNode content_;
    ItemNode action_;
    ItemNode close_;
};
