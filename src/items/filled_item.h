#pragma once

#include <QColor>
#include <QSGSimpleRectNode>

#include "items/layout_item.h"

// A layout item that fills its rectangle with one color (page and view backgrounds, bars):
// a single scene-graph rectangle, no texture.
template <typename Node>
class FilledItem : public LayoutItem<Node> {
public:
    explicit FilledItem(QQuickItem* parent = nullptr) : LayoutItem<Node>(parent) {
        QQuickItem::setFlag(QQuickItem::ItemHasContents);
    }

    QColor color() const { return color_; }
    void setColor(const QColor& color) {
        if (color == color_) {
            return;
        }
        color_ = color;
        QQuickItem::update();
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, QQuickItem::UpdatePaintNodeData*) override {
        if (color_.alpha() == 0) {
            delete old;
            return nullptr;
        }
        auto* node = static_cast<QSGSimpleRectNode*>(old);
        if (node == nullptr) {
            node = new QSGSimpleRectNode();
        }
        node->setRect(QQuickItem::boundingRect());
        node->setColor(color_);
        return node;
    }

private:
    QColor color_ = Qt::transparent;
};
