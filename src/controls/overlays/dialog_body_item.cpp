/*
 * Lays out a dialog's icon, title, content and actions in a column over a background decoration.
 * setParts stores the parts and makes them children; performLayout picks a width from wantedWidth
 * within the constraints and the layout's minimum and maximum. It lays out the icon and title,
 * measures the actions at y 0 through layoutActions, gives the content the height that remains,
 * then moves the actions below the content. applyGeometry sizes the background to the final box.
 */
#include "controls/overlays/dialog_body_item.h"

#include <algorithm>

#include "items/decoration_item.h"

namespace {

double horizontal(const EdgeInsets& insets) {
    return insets.left + insets.right;
}

double vertical(const EdgeInsets& insets) {
    return insets.top + insets.bottom;
}

}  // namespace

// The background is a child at z -1, so it paints under every part.
DialogBodyItem::DialogBodyItem() : background_(std::make_unique<DecorationItem>()) {
    background_->setParentItem(this);
    background_->setZ(-1);
    // Presses on the surface's own background stay on the surface: they do not reach the scrim.
    setAcceptedMouseButtons(Qt::AllButtons);
}

DialogBodyItem::~DialogBodyItem() = default;

void DialogBodyItem::setDecoration(const BoxDecoration& decoration) {
    background_->setDecoration(decoration);
}

void DialogBodyItem::setLayout(const DialogBodyLayout& layout) {
    updateSetting(layout_, layout);
}

void DialogBodyItem::setParts(const DialogParts& parts) {
    std::vector<ItemNode> children;
    // Empty parts are skipped; the actions follow in their given order.
    for (const ItemNode& part : {parts.icon, parts.title, parts.content}) {
        if (part) {
            children.push_back(part);
        }
    }
    children.insert(children.end(), parts.actions.begin(), parts.actions.end());
    parts_ = parts;
    setItemChildren(ItemNode::of(this), children);
    // The background stays under the parts.
    background_->setParentItem(this);
    markNeedsLayout();
}

double DialogBodyItem::actionsWidth() const {
    if (parts_.actions.empty()) {
        return 0;
    }
    // Example: two actions 64 and 80 wide, 24 px actionsPadding on each side, no actionPadding and
    // 8 px spacing give 48 + 8 + 144 = 200.
    double width = horizontal(layout_.actionsPadding) +
                   layout_.actionSpacing * double(parts_.actions.size() - 1);
    for (const ItemNode& action : parts_.actions) {
        width += action.node->maxIntrinsicWidth(kUnbounded) + horizontal(layout_.actionPadding);
    }
    return width;
}

double DialogBodyItem::wantedWidth() const {
    double width = actionsWidth();
    const auto widen = [&width](const ItemNode& part, const EdgeInsets& padding) {
        if (part) {
            width = std::max(width, part.node->maxIntrinsicWidth(kUnbounded) + horizontal(padding));
        }
    };
    widen(parts_.icon, layout_.iconPadding);
    widen(parts_.title, layout_.titlePadding);
    widen(parts_.content, layout_.contentPadding);
    return width;
}

double DialogBodyItem::computeMinIntrinsicWidth(double) const {
    return layout_.minWidth;
}

double DialogBodyItem::computeMaxIntrinsicWidth(double) const {
    // max(minWidth, maxWidth) keeps the clamp's bounds in order when maxWidth is set below
    // minWidth.
    return std::clamp(wantedWidth(), layout_.minWidth,
                      std::max(layout_.minWidth, layout_.maxWidth));
}

QSizeF DialogBodyItem::performLayout(const BoxConstraints& constraints) {
    const double maxWidth = std::min(constraints.maxWidth, layout_.maxWidth);
    // The minimum never exceeds the maximum. Example: with max constraint 320 and layout widths
    // 280 to 560, the width range is 280 to 320, and a wanted 400 becomes 320.
    const double minWidth = std::min(std::max(constraints.minWidth, layout_.minWidth), maxWidth);
    const double width = std::clamp(wantedWidth(), minWidth, maxWidth);
    const double maxHeight = constraints.maxHeight;

    // Icon, title and actions take what they need; the content gets what is left.
    double top = 0;
    if (parts_.icon) {
        const EdgeInsets& pad = layout_.iconPadding;
        const QSizeF size = parts_.icon.node->layout(
            BoxConstraints::loose({std::max(0.0, width - horizontal(pad)), kUnbounded}));
        parts_.icon.node->setOffset(
            {pad.left + (width - horizontal(pad) - size.width()) / 2, top + pad.top});
        top += size.height() + vertical(pad);
    }
    if (parts_.title) {
        const EdgeInsets& pad = layout_.titlePadding;
        const double inner = std::max(0.0, width - horizontal(pad));
        const double wanted = parts_.title.node->maxIntrinsicWidth(kUnbounded);
        // With centerTitle the title shrinks to its natural width and is centred; otherwise it
        // fills the inner width, and the offset reduces to pad.left.
        const double titleWidth = layout_.centerTitle ? std::min(inner, wanted) : inner;
        const QSizeF size =
            parts_.title.node->layout(BoxConstraints{titleWidth, titleWidth, 0, kUnbounded});
        parts_.title.node->setOffset({pad.left + (inner - size.width()) / 2, top + pad.top});
        top += size.height() + vertical(pad);
    }
    // The actions are measured first, so the content knows its room.
    const double actionsHeight = layoutActions(width, 0);
    if (parts_.content) {
        const EdgeInsets& pad = layout_.contentPadding;
        const double inner = std::max(0.0, width - horizontal(pad));
        // Example: max height 600, 100 px above, 52 px of actions and 24 px of vertical content
        // padding leave 424 px for the content.
        const double room = std::max(0.0, maxHeight - top - actionsHeight - vertical(pad));
        const QSizeF size = parts_.content.node->layout(BoxConstraints{inner, inner, 0, room});
        parts_.content.node->setOffset({pad.left, top + pad.top});
        top += size.height() + vertical(pad);
    }
    if (!parts_.actions.empty()) {
        // Moved down under the content now that its height is known.
        for (const ItemNode& action : parts_.actions) {
            const QPointF at = action.node->offset();
            action.node->setOffset({at.x(), at.y() + top});
        }
        top += actionsHeight;
    }
    const double height = std::min(top, maxHeight);
    // When the parts need more than the maximum height, the box is cut to that height and clips
    // what sticks out.
    setClip(top > maxHeight);
    return constraints.constrain({width, height});
}

double DialogBodyItem::layoutActions(double width, double top) {
    if (parts_.actions.empty()) {
        return 0;
    }
    const EdgeInsets& pad = layout_.actionsPadding;
    const EdgeInsets& each = layout_.actionPadding;
    const double inner = std::max(0.0, width - horizontal(pad));
    std::vector<QSizeF> sizes;
    // The row's width starts with the gaps between actions, then adds each action with its
    // padding.
    double rowWidth = layout_.actionSpacing * double(parts_.actions.size() - 1);
    double rowHeight = 0;
    for (const ItemNode& action : parts_.actions) {
        const QSizeF size = action.node->layout(
            BoxConstraints::loose({std::max(0.0, inner - horizontal(each)), kUnbounded}));
        sizes.push_back(size);
        rowWidth += size.width() + horizontal(each);
        rowHeight = std::max(rowHeight, size.height() + vertical(each));
    }
    // The actions go side by side only if the whole row, gaps included, fits in the inner width.
    const bool sideBySide = rowWidth <= inner;
    // Gives the left offset inside the inner width; Center and the Space variants other than
    // SpaceBetween centre, and End and SpaceBetween go to the end.
    const auto startFor = [&](double used) {
        switch (layout_.actionsAlignment) {
            case MainAxisAlignment::Start:
                return 0.0;
            case MainAxisAlignment::Center:
            case MainAxisAlignment::SpaceAround:
            case MainAxisAlignment::SpaceEvenly:
                return (inner - used) / 2;
            case MainAxisAlignment::SpaceBetween:
            case MainAxisAlignment::End:
                return inner - used;
        }
        return inner - used;
    };
    if (sideBySide) {
        double x = pad.left + startFor(rowWidth);
        double spacing = layout_.actionSpacing;
        if (layout_.actionsAlignment == MainAxisAlignment::SpaceBetween &&
            parts_.actions.size() > 1) {
            x = pad.left;
            // SpaceBetween spreads the leftover width over the gaps. Example: inner 300, row 200
            // and three actions make each gap 8 + 100 / 2 = 58.
            spacing += (inner - rowWidth) / double(parts_.actions.size() - 1);
        }
        for (size_t i = 0; i < parts_.actions.size(); ++i) {
            parts_.actions[i].node->setOffset(
                {x + each.left,
                 top + pad.top + each.top + (rowHeight - vertical(each) - sizes[i].height()) / 2});
            x += sizes[i].width() + horizontal(each) + spacing;
        }
        return rowHeight + vertical(pad);
    }
    // One under the other, each at the end (or where the alignment puts it).
    double y = top + pad.top;
    for (size_t i = 0; i < parts_.actions.size(); ++i) {
        const double used = sizes[i].width() + horizontal(each);
        // Stacked, each action is placed on its own; SpaceBetween puts it at the end, and
        // overflowSpacing goes between rows only.
        const double start = layout_.actionsAlignment == MainAxisAlignment::SpaceBetween
                                 ? inner - used
                                 : startFor(used);
        parts_.actions[i].node->setOffset({pad.left + start + each.left, y + each.top});
        y += sizes[i].height() + vertical(each) +
             (i + 1 < sizes.size() ? layout_.overflowSpacing : 0);
    }
    // The height counts the actions padding above and below.
    return y - top + pad.bottom;
}

void DialogBodyItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    // The background follows the box's final size.
    background_->setSize(LayoutBox::size());
}
