/*
 * Lays out and decorates one column heading: the label node, plus an owned sort-arrow icon beside
 * it inside the start and end padding, with an owned focus ring and the inherited ink covering the
 * box. setLabel rebuilds the layout children and adds the icon only for a sortable column, so
 * setArrow calls it again when sortability flips. Layout reserves the arrow's room for every
 * sortable column, even while the arrow is hidden, so the heading keeps its width when the sort
 * column changes. Decorations are re-placed after geometry is applied and whenever the item's
 * states change.
 */
#include "controls/tables/data_heading_item.h"

#include <algorithm>

#include "items/decoration_item.h"
#include "items/focus_ring_item.h"
#include "items/icon_item.h"
#include "items/ink_item.h"

DataHeadingItem::DataHeadingItem()
    : icon_(std::make_unique<IconItem>()), focusRing_(std::make_unique<FocusRingItem>()) {
    // The icon is always sized here at the square sort-arrow size; performLayout lays it out tight
    // at that same size.
    icon_->setIconSize(DataTableMetrics::kSortArrowSize);
    focusRing_->setParentItem(this);
    // Z 1 stacks the ring above children left at the default z.
    focusRing_->setZ(1);
}

DataHeadingItem::~DataHeadingItem() {
    // The label's item may be destroyed before the heading, which nulls the QPointer; it is only
    // detached while still parented here, so an item already moved to another parent is left
    // alone.
    if (labelItem_ && labelItem_->parentItem() == this) {
        labelItem_->setParentItem(nullptr);
    }
}

void DataHeadingItem::setLabel(ItemNode label) {
    label_ = label;
    labelItem_ = label.item;
    std::vector<ItemNode> children;
    if (label_) {
        children.push_back(label_);
    }
    // The icon joins the layout children only for a sortable column, so an unsortable heading
    // never lays out or offsets it as a child.
    if (arrow_.sortable) {
        children.push_back(ItemNode::of(icon_.get()));
    }
    setItemChildren(ItemNode::of(this), children);
}

void DataHeadingItem::setPadding(double start, double end) {
    updateSetting(start_, start);
    updateSetting(end_, end);
}

void DataHeadingItem::setAlignment(MainAxisAlignment alignment) {
    updateSetting(alignment_, alignment);
}

void DataHeadingItem::setArrow(const Arrow& arrow) {
    // Read before updateSetting overwrites arrow_, since the comparison needs the old value.
    const bool sortableChanged = arrow.sortable != arrow_.sortable;
    updateSetting(arrow_, arrow);
    icon_->setGlyph(parseIcon(arrow_.ascending ? QStringLiteral("arrow_upward")
                                               : QStringLiteral("arrow_downward")));
    icon_->setColor(arrow_.color);
    icon_->setVisible(arrow_.sortable && arrow_.sorted);
    // The child list depends on sortable, so it is rebuilt with the current label.
    if (sortableChanged) {
        setLabel(label_);
    }
}

void DataHeadingItem::setPaint(const DataRowPaint& paint) {
    paint_ = paint;
    // The ink takes the paint's hover color in its second slot and the focus color in the other
    // three.
    ink().setColors({paint_.focus(), paint_.hover(), paint_.focus(), paint_.focus()});
}

bool DataHeadingItem::showsArrow() const {
    // Also requires the icon to be parented here and visible, so it reports what is actually drawn
    // rather than just the settings.
    return arrow_.sortable && arrow_.sorted && icon_->parentItem() == this && icon_->isVisible();
}

bool DataHeadingItem::arrowPointsUp() const {
    return arrow_.ascending;
}

bool DataHeadingItem::showsFocusRing() const {
    return focusRing_->isVisible();
}

// For example, an arrow size of 16 with padding of 2 gives 20 of room; an unsortable column gets
// 0.
double DataHeadingItem::arrowRoom() const {
    return arrow_.sortable
               ? DataTableMetrics::kSortArrowSize + DataTableMetrics::kSortArrowPadding * 2
               : 0;
}

QSizeF DataHeadingItem::performLayout(const BoxConstraints& constraints) {
    const double padding = start_ + end_;
    QSizeF label;
    if (label_) {
        // The label gets loosened constraints, narrowed by the padding and arrow room and clamped
        // at 0; an unbounded width stays unbounded.
        BoxConstraints inner = constraints.loosen();
        if (inner.maxWidth != kUnbounded) {
            inner.maxWidth = std::max(0.0, inner.maxWidth - padding - arrowRoom());
        }
        label = label_.node->layout(inner);
    }
    const QSizeF own =
        constraints.constrain({label.width() + padding + arrowRoom(), label.height()});
    const double content = label.width() + arrowRoom();
    // For example, own width 200 with start 16, end 8 and content 100 gives free 76: End puts x at
    // 92, Center at 54, Start at 16.
    const double free = std::max(0.0, own.width() - padding - content);
    double x = start_;
    if (alignment_ == MainAxisAlignment::End) {
        x += free;
    } else if (alignment_ == MainAxisAlignment::Center) {
        x += free / 2;
    }
    const double arrowSize = DataTableMetrics::kSortArrowSize;
    const QSizeF arrow = icon_->layout(BoxConstraints::tight({arrowSize, arrowSize}));
    const double arrowY = (own.height() - arrow.height()) / 2;
    const double labelY = (own.height() - label.height()) / 2;
    // A numeric column puts the arrow first, so the label is pushed right by the arrow's room.
    if (arrow_.sortable && arrow_.arrowFirst) {
        icon_->setOffset({x + DataTableMetrics::kSortArrowPadding, arrowY});
        x += arrowRoom();
    }
    if (label_) {
        label_.node->setOffset({x, labelY});
    }
    if (arrow_.sortable && !arrow_.arrowFirst) {
        icon_->setOffset({x + label.width() + DataTableMetrics::kSortArrowPadding, arrowY});
    }
    return own;
}

double DataHeadingItem::computeMaxIntrinsicWidth(double height) const {
    // Both intrinsic widths sum the same parts performLayout uses, so a column sized by them fits
    // the label, arrow and padding.
    return start_ + end_ + arrowRoom() + (label_ ? label_.node->maxIntrinsicWidth(height) : 0);
}

double DataHeadingItem::computeMinIntrinsicWidth(double height) const {
    return start_ + end_ + arrowRoom() + (label_ ? label_.node->minIntrinsicWidth(height) : 0);
}

void DataHeadingItem::applyGeometry() {
    // Base geometry goes first so LayoutBox::size is current when the decorations are sized.
    ActivatableItem::applyGeometry();
    placeDecorations();
}

void DataHeadingItem::statesChanged() {
    placeDecorations();
}

// The ink covers the whole box; the focus ring is drawn inside the bounds with square corners only
// while keyboard focus is held, and is hidden otherwise.
void DataHeadingItem::placeDecorations() {
    ink().setPosition({0, 0});
    ink().setSize(LayoutBox::size());
    if (hasKeyboardFocus()) {
        focusRing_->inside(QRectF({}, LayoutBox::size()), BorderRadius{}, paint_.focusRing);
    } else {
        focusRing_->setVisible(false);
    }
}
