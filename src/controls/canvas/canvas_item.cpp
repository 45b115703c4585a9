/*
 * Holds a canvas's shapes and repaints them into a cached picture only when a dirty flag is set.
 * New shapes, a size change, and a pixel ratio or scene change all go through contentChanged,
 * which sets the flag and requests an update. updatePaintNode then clears the flag, posts the
 * painted size to onPainted_, paints the shapes in order and returns the picture's node.
 */
#include "controls/canvas/canvas_item.h"

#include <QPainter>

CanvasItem::CanvasItem(QQuickItem* parent) : LayoutItem<PaddingBox>(parent) {
    setFlag(ItemHasContents);
}

CanvasItem::~CanvasItem() = default;

void CanvasItem::setShapes(Shapes shapes) {
    // Vector equality compares the shared_ptr addresses, so equal but distinct shape objects still
    // repaint.
    if (shapes == shapes_) {
        return;
    }
    shapes_ = std::move(shapes);
    contentChanged();
}

void CanvasItem::contentChanged() {
    dirty_ = true;
    update();
}

QSGNode* CanvasItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (!dirty_ && oldNode) {
        return oldNode;
    }
    const QSizeF size = canvasSize();
    if (dirty_) {
        dirty_ = false;
        if (onPainted_) {
            // The paint may run on the render thread; the item hears of it on its own.
            QMetaObject::invokeMethod(
                this, [this, size] { onPainted_(size); }, Qt::QueuedConnection);
        }
        picture_.paint(*this, shapes_.empty() ? QRectF() : QRectF(QPointF(), size),
                       [&](QPainter& painter) {
                           for (const auto& shape : shapes_) {
                               paintCanvasShape(painter, *shape, size);
                           }
                       });
        if (!picture_.isNull()) {
            // Only a paint that left a picture counts.
            ++paints_;
        }
    }
    return picture_.updateNode(*this, oldNode);
}

void CanvasItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    LayoutItem<PaddingBox>::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        contentChanged();
    }
}

void CanvasItem::itemChange(ItemChange change, const ItemChangeData& value) {
    LayoutItem<PaddingBox>::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        contentChanged();
    }
}
