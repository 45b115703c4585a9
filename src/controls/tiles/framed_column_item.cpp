/*
 * Lays out its children as a vertical flex column that takes only the height they need and
 * stretches each child to the column's width. Two decoration items it owns are drawn behind and in
 * front of the children, and applyGeometry sizes both after every layout.
 */
#include "controls/tiles/framed_column_item.h"

#include "items/decoration_item.h"

FramedColumnItem::FramedColumnItem()
    : background_(std::make_unique<DecorationItem>()),
      topLine_(std::make_unique<DecorationItem>()) {
    background_->setParentItem(this);
    // Z -1 keeps the background under every child, and Z 1 draws the top line over them.
    background_->setZ(-1);
    topLine_->setParentItem(this);
    topLine_->setZ(1);
    FlexSettings settings;
    settings.direction = Axis::Vertical;
    settings.mainAxisSize = MainAxisSize::Min;
    settings.crossAxisAlignment = CrossAxisAlignment::Stretch;
    setSettings(settings);
}

FramedColumnItem::~FramedColumnItem() = default;

void FramedColumnItem::setDecoration(std::optional<BoxDecoration> decoration) {
    background_->setDecoration(std::move(decoration));
}

const std::optional<BoxDecoration>& FramedColumnItem::decoration() const {
    return background_->decoration();
}

void FramedColumnItem::setTopLine(std::optional<QColor> color) {
    if (!color) {
        topLine_->setDecoration(std::nullopt);
        return;
    }
    BoxDecoration line;
    line.color = *color;
    topLine_->setDecoration(line);
}

void FramedColumnItem::applyGeometry() {
    // The flex layout runs first so that size() is final before both decorations follow it.
    LayoutItem<FlexLayout>::applyGeometry();
    background_->setSize(LayoutBox::size());
    topLine_->setSize({LayoutBox::size().width(), 1});
}
