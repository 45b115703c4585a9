/*
 * Lays out an open context menu's two parts: the lent preview on top and the actions box under it,
 * each centred on the wider of the two. The actions are laid out first at a fixed width, and the
 * preview gets whatever height remains.
 */
#include "controls/menus/context_menu_preview_item.h"

#include <algorithm>

ContextMenuPreviewItem::ContextMenuPreviewItem() {
    // Presses on the preview stay on it rather than closing the menu.
    setAcceptedMouseButtons(Qt::AllButtons);
}

void ContextMenuPreviewItem::setParts(ItemNode preview, ItemNode actions) {
    preview_ = preview;
    actions_ = actions;
    std::vector<ItemNode> parts;
    // Only parts that are present become children, preview before actions.
    for (const ItemNode& part : {preview, actions}) {
        if (part) {
            parts.push_back(part);
        }
    }
    setItemChildren(ItemNode::of(this), parts);
    markNeedsLayout();
}

QSizeF ContextMenuPreviewItem::performLayout(const BoxConstraints& constraints) {
    // The actions box is 266 wide, or the available width when that is smaller.
    const double actionsWidth = std::min(kActionsWidth, constraints.maxWidth);
    QSizeF actions;
    if (actions_) {
        actions = actions_.node->layout(
            BoxConstraints{actionsWidth, actionsWidth, 0, constraints.maxHeight});
    }
    QSizeF preview;
    if (preview_) {
        // The preview gets the height left after the actions and the gap. With a maxHeight of 600
        // and actions 200 tall, it gets 392.
        const double room = std::max(0.0, constraints.maxHeight - actions.height() - kGap);
        preview = preview_.node->layout(BoxConstraints::loose({constraints.maxWidth, room}));
    }
    const double width = std::max(preview.width(), actions.width());
    if (preview_) {
        // Both parts are centred horizontally on the wider one.
        preview_.node->setOffset({(width - preview.width()) / 2, 0});
    }
    if (actions_) {
        actions_.node->setOffset({(width - actions.width()) / 2, preview.height() + kGap});
    }
    // The gap is counted even when one part is missing, so a preview alone is 8 taller than
    // itself.
    return constraints.constrain({width, preview.height() + kGap + actions.height()});
}
