#pragma once

#include <QColor>

#include "items/layout_item.h"
#include "painting/rounded_rect_geometry.h"

// A layout item that fills its rectangle with one color (page and view backgrounds, bars):
// a single rectangle of the shared vertex-colour material, opaque when the color is.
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
        return colorRectNode(old, QQuickItem::boundingRect(), color_);
    }

private:
    QColor color_ = Qt::transparent;
};
