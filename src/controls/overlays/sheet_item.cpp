/*
 * Lays out a bottom sheet's surface: a decoration stretched behind everything, an optional
 * pill-shaped handle centered in a strip at the top, and a single content child placed under that
 * strip inside the padding. setLayout and setContent only store their input and ask for layout.
 * performLayout bounds the width by the layout's maxWidth and the content's height by a share of
 * the page. applyGeometry then sizes the background and places the handle.
 */
#include "controls/overlays/sheet_item.h"

#include <algorithm>
#include <cmath>

#include "items/decoration_item.h"

namespace {

constexpr double kHandleWidth = 32;
constexpr double kHandleHeight = 4;

}  // namespace

SheetItem::SheetItem()
    : background_(std::make_unique<DecorationItem>()), handle_(std::make_unique<DecorationItem>()) {
    background_->setParentItem(this);
    // Placed below the content so it paints behind it.
    background_->setZ(-1);
    handle_->setParentItem(this);
    // Stays hidden until a layout names a handle color.
    handle_->setVisible(false);
    setAcceptedMouseButtons(Qt::AllButtons);
}

SheetItem::~SheetItem() = default;

void SheetItem::setDecoration(const std::optional<BoxDecoration>& decoration) {
    background_->setDecoration(decoration);
}

void SheetItem::setLayout(const SheetLayout& layout) {
    updateSetting(layout_, layout);
    handle_->setVisible(layout.handle.has_value());
    if (layout.handle) {
        BoxDecoration pill;
        pill.color = *layout.handle;
        // A radius of 2 on a pill 4 high rounds its ends fully.
        pill.borderRadius = BorderRadius{2, 2, 2, 2};
        handle_->setDecoration(pill);
    }
}

void SheetItem::setContent(ItemNode content) {
    content_ = content;
    setItemChildren(ItemNode::of(this),
                    content ? std::vector<ItemNode>{content} : std::vector<ItemNode>{});
    markNeedsLayout();
}

QSizeF SheetItem::performLayout(const BoxConstraints& constraints) {
    const double width = std::min(constraints.maxWidth, layout_.maxWidth);
    const double top = (layout_.handle ? kHandleStrip : 0) + layout_.padding.top;
    const double horizontal = layout_.padding.left + layout_.padding.right;
    // An unbounded page height can't be scaled, so the content then has no height limit.
    const double maxHeight = std::isfinite(constraints.maxHeight)
                                 ? constraints.maxHeight * layout_.maxHeightFactor
                                 : kUnbounded;
    double contentHeight = 0;
    if (content_) {
        const double inner = std::max(0.0, width - horizontal);
        const double room = std::max(0.0, maxHeight - top - layout_.padding.bottom);
        // With a fixed height the content gets exactly that size, cut to the room left. For
        // example, a 900-high page with the default factor gives 506.25; with a handle and padding
        // 16 at top and bottom, top is 64 and room is 506.25 − 64 − 16 = 426.25. Otherwise the
        // width is tight and the height may be anything from 0 to room.
        const BoxConstraints box =
            layout_.height ? BoxConstraints::tight({inner, std::min(*layout_.height, room)})
                           : BoxConstraints{inner, inner, 0, room};
        contentHeight = content_.node->layout(box).height();
        content_.node->setOffset({layout_.padding.left, top});
    } else if (layout_.height) {
        contentHeight = *layout_.height;
    }
    return constraints.constrain({width, top + contentHeight + layout_.padding.bottom});
}

void SheetItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    background_->setSize(LayoutBox::size());
    // Centers the handle in the strip: on a sheet 400 wide it sits at x 184 and y 22.
    handle_->setPosition({(width() - kHandleWidth) / 2, (kHandleStrip - kHandleHeight) / 2});
    handle_->setSize({kHandleWidth, kHandleHeight});
}
