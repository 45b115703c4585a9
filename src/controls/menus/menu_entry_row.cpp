/*
 * Lays out a menu entry's parts in one row, in the order leading, label, trailing, arrow, with
 * kGap between neighbours and each part centred vertically. setParts keeps only the parts that are
 * present and remembers the label. performLayout sizes the other parts at their natural widths
 * first, then gives the label what a bounded width leaves, and places the parts from the start
 * edge, mirrored for right-to-left. The intrinsic sizes report the natural sum of the widths and
 * the tallest part.
 */
#include "controls/menus/menu_entry_row.h"

#include <algorithm>
#include <cmath>

void MenuEntryRow::setParts(ItemNode leading, ItemNode label, ItemNode trailing, ItemNode arrow) {
    std::vector<ItemNode> parts;
    for (const ItemNode& part : {leading, label, trailing, arrow}) {
        if (part) {
            parts.push_back(part);
        }
    }
    label_ = label.node;
    setItemChildren(ItemNode::of(this), parts);
    markNeedsLayout();
}

void MenuEntryRow::setDirection(TextDirection direction) {
    if (direction != direction_) {
        direction_ = direction;
        markNeedsLayout();
    }
}

// With withLabel false the label's width is left out, but its gaps still count. For example, parts
// of 24, 80 and 40 give 144 plus two gaps of 12, which is 168.
double MenuEntryRow::partsWidth(bool withLabel, double height) const {
    double width = 0;
    int count = 0;
    for (const LayoutBox* part : LayoutBox::children()) {
        if (part != label_ || withLabel) {
            width += part->maxIntrinsicWidth(height);
        }
        ++count;
    }
    return width + kGap * std::max(0, count - 1);
}

QSizeF MenuEntryRow::performLayout(const BoxConstraints& constraints) {
    const bool bounded = std::isfinite(constraints.maxWidth);
    // The parts beside the label first, at their own widths.
    double others = kGap * std::max(0, static_cast<int>(LayoutBox::children().size()) - 1);
    double height = 0;
    for (LayoutBox* part : LayoutBox::children()) {
        if (part != label_) {
            const QSizeF size =
                part->layout(BoxConstraints::loose({kUnbounded, constraints.maxHeight}));
            others += size.width();
            height = std::max(height, size.height());
        }
    }
    double labelWidth = 0;
    if (label_ != nullptr) {
        // If the other parts already fill the width, room is 0; otherwise the label is held to
        // what is left.
        const double room = bounded ? std::max(0.0, constraints.maxWidth - others) : kUnbounded;
        const QSizeF size = label_->layout(BoxConstraints{0, room, 0, constraints.maxHeight});
        labelWidth = size.width();
        height = std::max(height, size.height());
    }
    // When bounded, the row takes the full maximum width, so every entry of a menu is equally
    // wide; when unbounded, it is the sum of its parts.
    const QSizeF size =
        constraints.constrain({bounded ? constraints.maxWidth : others + labelWidth, height});
    // The label's slot takes what the row has beyond its other parts.
    const double labelSlot = std::max(labelWidth, size.width() - others);
    const bool rtl = direction_ == TextDirection::RightToLeft;
    double x = 0;
    for (LayoutBox* part : LayoutBox::children()) {
        const double y = (size.height() - part->size().height()) / 2;
        // In right-to-left text the same x is measured from the right: a part at x 0 with width 24
        // sits at 176 in a row 200 wide.
        part->setOffset({rtl ? size.width() - x - part->size().width() : x, y});
        x += (part == label_ ? labelSlot : part->size().width()) + kGap;
    }
    return size;
}

// The minimum is the natural width as well: the row never reports that its label can shrink.
double MenuEntryRow::computeMinIntrinsicWidth(double height) const {
    return partsWidth(true, height);
}

double MenuEntryRow::computeMaxIntrinsicWidth(double height) const {
    return partsWidth(true, height);
}

double MenuEntryRow::computeMinIntrinsicHeight(double width) const {
    return computeMaxIntrinsicHeight(width);
}

double MenuEntryRow::computeMaxIntrinsicHeight(double width) const {
    double height = 0;
    for (const LayoutBox* part : LayoutBox::children()) {
        height = std::max(height, part->maxIntrinsicHeight(width));
    }
    return height;
}

// The label's baseline is moved by its offset in the row, so the entries line up on their text;
// without a label there is no baseline.
std::optional<double> MenuEntryRow::computeBaseline() const {
    if (label_ == nullptr) {
        return std::nullopt;
    }
    const std::optional<double> baseline = label_->baseline();
    return baseline ? std::optional<double>(*baseline + label_->offset().y()) : std::nullopt;
}
