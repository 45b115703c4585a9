/*
 * Lays out a snack bar's row: content on the left and, at the right edge, the action followed by
 * the close button, all centered vertically over a background painted behind them. setParts sets
 * the children and asks for layout. performLayout sizes the trailing buttons first, gives the
 * content whatever width is left, and takes as its height the largest of 48, the content plus 14
 * above and below, and the buttons.
 */
#include "controls/overlays/snack_bar_item.h"

#include <algorithm>

#include "items/decoration_item.h"

namespace {

constexpr double kMinHeight = 48;
// Room between the content and the actions, and after the last action.
constexpr double kActionGap = 8;
constexpr double kContentVertical = 14;

}  // namespace

SnackBarItem::SnackBarItem() : background_(std::make_unique<DecorationItem>()) {
    background_->setParentItem(this);
    background_->setZ(-1);
    setAcceptedMouseButtons(Qt::AllButtons);
}

SnackBarItem::~SnackBarItem() = default;

void SnackBarItem::setDecoration(const BoxDecoration& decoration) {
    background_->setDecoration(decoration);
}

void SnackBarItem::setPadding(const EdgeInsets& padding) {
    updateSetting(padding_, padding);
}

void SnackBarItem::setParts(ItemNode content, ItemNode action, ItemNode close) {
    content_ = content;
    action_ = action;
    close_ = close;
    std::vector<ItemNode> children;
    for (const ItemNode& part : {content, action, close}) {
        if (part) {
            children.push_back(part);
        }
    }
    setItemChildren(ItemNode::of(this), children);
    markNeedsLayout();
}

QSizeF SnackBarItem::performLayout(const BoxConstraints& constraints) {
    const double width = constraints.maxWidth;
    // When there are buttons, the row ends 8 from the edge instead of at the right padding.
    double right = width - (action_ || close_ ? kActionGap : padding_.right);
    std::vector<std::pair<ItemNode, QSizeF>> trailing;
    // Close comes first so it sits at the right edge, with the action to its left. Each button may
    // take up to half the width.
    for (const ItemNode& part : {close_, action_}) {
        if (part) {
            const QSizeF size = part.node->layout(BoxConstraints::loose({width / 2, kUnbounded}));
            right -= size.width();
            trailing.push_back({part, size});
        }
    }
    double height = kMinHeight;
    QSizeF content;
    if (content_) {
        const double inner =
            std::max(0.0, right - padding_.left - (trailing.empty() ? 0 : kActionGap));
        content = content_.node->layout(BoxConstraints{inner, inner, 0, kUnbounded});
        height = std::max(height, content.height() + 2 * kContentVertical);
    }
    for (const auto& [part, size] : trailing) {
        height = std::max(height, size.height());
    }
    if (content_) {
        content_.node->setOffset({padding_.left, (height - content.height()) / 2});
    }
    // Walks in from the right in the same close-then-action order used when measuring.
    double x = width - (trailing.empty() ? padding_.right : kActionGap);
    for (const auto& [part, size] : trailing) {
        x -= size.width();
        part.node->setOffset({x, (height - size.height()) / 2});
    }
    return constraints.constrain({width, height});
}

void SnackBarItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    background_->setSize(LayoutBox::size());
}
