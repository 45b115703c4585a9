/*
 * Lays out several caller-owned wheels side by side, each in a column whose width comes from its
 * weight, with an optional text caption beside its wheel. `setColumns` attaches the new wheels,
 * detaches those dropped, makes or drops caption items, and asks for layout. `performLayout` sizes
 * the item from its constraints and places a block no wider than `maxBlockWidth_` by the
 * alignment. It then divides that block among the columns. A background decoration sits behind
 * everything at z -1 and follows the item's size in `applyGeometry`.
 */
#include "controls/pickers/wheel_columns_item.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "items/decoration_item.h"
#include "items/text/text_layout_item.h"

namespace {

// A block with no width of its own is the iOS picker's; a column with a caption gives its wheel
// this share of its width.
constexpr double kBlockWidth = 320;
// The height used when the constraints give no finite maximum height.
constexpr double kBlockHeight = 216;
constexpr double kWheelShare = 0.5;
constexpr double kCaptionGap = 4;

}  // namespace

// An infinite maximum lets the block fill whatever width the item gets, until `setMaxBlockWidth`
// limits it.
WheelColumnsItem::WheelColumnsItem()
    : maxBlockWidth_(std::numeric_limits<double>::infinity()),
      background_(std::make_unique<DecorationItem>()) {
    background_->setParentItem(this);
    background_->setZ(-1);
}

WheelColumnsItem::~WheelColumnsItem() = default;

void WheelColumnsItem::setColumns(std::vector<WheelItem*> wheels,
                                  const std::vector<QString>& captions,
                                  const TextStyle& captionStyle, std::vector<double> weights) {
    // Missing weights are padded with 1 and extra ones dropped. For example, 3 wheels with weights
    // {2} become {2, 1, 1}.
    weights.resize(wheels.size(), 1.0);
    weights_ = std::move(weights);
    // Wheels absent from the new list are taken off both the item tree and the layout children.
    // Wheels that stay are left in place.
    for (WheelItem* old : wheels_) {
        if (std::find(wheels.begin(), wheels.end(), old) == wheels.end()) {
            old->setParentItem(nullptr);
            removeChild(old);
        }
    }
    wheels_ = std::move(wheels);
    for (WheelItem* wheel : wheels_) {
        // The item parent and the layout parent are checked separately, so passing the same wheels
        // again never inserts one twice.
        if (wheel->parentItem() != this) {
            wheel->setParentItem(this);
        }
        if (static_cast<LayoutBox*>(wheel)->parent() != this) {
            insertChild(wheel);
        }
    }
    // Shrinking the list destroys the trailing caption items.
    captions_.resize(wheels_.size());
    for (size_t i = 0; i < wheels_.size(); ++i) {
        // A missing or empty caption drops any caption item, so that column's wheel gets the whole
        // column width.
        const QString caption = i < captions.size() ? captions[i] : QString();
        if (caption.isEmpty()) {
            captions_[i].reset();
            continue;
        }
        if (!captions_[i]) {
            captions_[i] = std::make_unique<TextLayoutItem>();
            captions_[i]->setParentItem(this);
        }
        captions_[i]->setText(caption, captionStyle);
    }
    markNeedsLayout();
}

void WheelColumnsItem::setBackground(const QColor& color) {
    std::optional<BoxDecoration> fill;
    // A fully transparent colour clears the decoration instead of drawing an invisible fill.
    if (color.alpha() > 0) {
        fill.emplace();
        fill->color = color;
    }
    background_->setDecoration(fill);
}

void WheelColumnsItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    background_->setSize(LayoutBox::size());
}

void WheelColumnsItem::setMaxBlockWidth(double width) {
    updateSetting(maxBlockWidth_, width);
}

void WheelColumnsItem::setAlignment(const Alignment& alignment) {
    updateSetting(alignment_, alignment);
}

QSizeF WheelColumnsItem::performLayout(const BoxConstraints& constraints) {
    // Unbounded sides fall back to the iOS picker's 320 by 216, then are brought within the
    // constraints.
    const QSizeF size = constraints.constrain(
        {std::isfinite(constraints.maxWidth) ? constraints.maxWidth : kBlockWidth,
         std::isfinite(constraints.maxHeight) ? constraints.maxHeight : kBlockHeight});
    const QSizeF block(std::min(size.width(), maxBlockWidth_), size.height());
    // An alignment x of -1 puts the block at the left, 0 in the middle and 1 at the right. For
    // example, a width of 500 with a block of 320 leaves 180 over, so x = 0 gives an origin of 90.
    const QPointF origin((size.width() - block.width()) / 2 * (1 + alignment_.x),
                         (size.height() - block.height()) / 2 * (1 + alignment_.y));
    double totalWeight = 0;
    for (double weight : weights_) {
        // Negative weights count as zero. If every weight is zero, each column gets no width.
        totalWeight += std::max(0.0, weight);
    }
    double x = 0;
    for (size_t i = 0; i < wheels_.size(); ++i) {
        const double column =
            totalWeight > 0 ? block.width() * std::max(0.0, weights_[i]) / totalWeight : 0;
        TextLayoutItem* caption = captions_[i].get();
        const double wheelWidth = caption ? column * kWheelShare : column;
        wheels_[i]->layout(BoxConstraints::tight({wheelWidth, block.height()}));
        wheels_[i]->setOffset(origin + QPointF(x, 0));
        if (caption) {
            const QSizeF text = caption->layout(BoxConstraints{});
            caption->setOffset(origin + QPointF(x + wheelWidth + kCaptionGap,
                                                (block.height() - text.height()) / 2));
        }
        // `x` advances by the whole column, so the caption uses the column's right part.
        x += column;
    }
    return size;
}
