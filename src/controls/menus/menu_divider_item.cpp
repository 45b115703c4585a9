/*
 * Lays out a strip of fixed height at the narrowest width the constraints allow, and draws a
 * one-unit line across its middle.
 */
#include "controls/menus/menu_divider_item.h"

MenuDividerItem::MenuDividerItem() : line_(std::make_unique<FillItem>()) {
    line_->setParentItem(this);
}

MenuDividerItem::~MenuDividerItem() = default;

QSizeF MenuDividerItem::performLayout(const BoxConstraints& constraints) {
    return constraints.constrain({0, kHeight});
}

void MenuDividerItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    // With kHeight 16 the line's top is at 7.5, so it spans 7.5 to 8.5.
    line_->setPosition({0, (kHeight - 1) / 2});
    line_->setSize({width(), 1});
}
