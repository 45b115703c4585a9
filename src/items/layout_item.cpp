/*
 * Brings a parent's layout children and Qt Quick child items into the wanted order. Nodes no
 * longer wanted are removed first, then each child that is out of place is inserted at its index
 * and reparented. Restacking runs only when an existing child had to move.
 */
#include "items/layout_item.h"

#include <unordered_set>

void setItemChildren(ItemNode parent, const std::vector<ItemNode>& children) {
    const std::vector<LayoutBox*>& current = parent.node->children();
    // If the node children already match, item by item, nothing is touched.
    const bool unchanged =
        current.size() == children.size() &&
        std::equal(children.begin(), children.end(), current.begin(),
                   [](const ItemNode& wanted, const LayoutBox* node) { return wanted.node == node; });
    if (unchanged) {
        return;
    }
    std::unordered_set<LayoutBox*> wanted;
    wanted.reserve(children.size());
    for (const ItemNode& child : children) {
        wanted.insert(child.node);
    }
    std::vector<LayoutBox*> stale;
    for (LayoutBox* node : current) {
        if (!wanted.contains(node)) {
            stale.push_back(node);
        }
    }
    for (LayoutBox* node : stale) {
        parent.node->removeChild(node);
        // Every node of a control tree is an item too.
        if (auto* item = dynamic_cast<QQuickItem*>(node); item && item->parentItem() == parent.item) {
            item->setParentItem(nullptr);
        }
    }
    bool reordered = false;
    for (size_t index = 0; index < children.size(); ++index) {
        const ItemNode& child = children[index];
        const auto& nodes = parent.node->children();
        if (index < nodes.size() && nodes[index] == child.node) {
            continue;
        }
        // Inserting before existing children, or moving a node that is already under this parent,
        // shifts paint order. Appending only new children at the end needs no restacking.
        reordered = reordered || index < nodes.size() || child.node->parent() == parent.node;
        parent.node->insertChild(child.node, static_cast<int>(index));
        if (child.item->parentItem() != parent.item) {
            child.item->setParentItem(parent.item);
        }
    }
    if (!reordered) {
        return;
    }
    // Paint order follows the child order.
    for (size_t index = 1; index < children.size(); ++index) {
        children[index].item->stackAfter(children[index - 1].item);
    }
}
