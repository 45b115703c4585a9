#pragma once

#include <QQuickItem>

#include "layout/layout_box.h"

// A Qt Quick item that is one node of the layout tree: the node decides the geometry and the
// item follows it. `Node` is `LayoutBox` for a leaf that measures itself, or a ready layout
// (`FlexLayout`, `StackLayout`, `PaddingBox`, ...).
template <typename Node>
class LayoutItem : public QQuickItem, public Node {
public:
    explicit LayoutItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

protected:
    void applyGeometry() override {
        QQuickItem::setPosition(Node::offset());
        QQuickItem::setSize(Node::size());
    }
};

// An item together with its layout node (usually the same object seen through two bases), as
// controls hand them to their parents.
struct ItemNode {
    QQuickItem* item = nullptr;
    LayoutBox* node = nullptr;

    template <typename T>
    static ItemNode of(T* both) {
        return {both, both};
    }
    explicit operator bool() const { return item != nullptr; }
    bool operator==(const ItemNode&) const = default;
};

// Makes `children` the children of `parent` in this order, on both the item and the layout side,
// moving only what is out of place.
void setItemChildren(ItemNode parent, const std::vector<ItemNode>& children);
