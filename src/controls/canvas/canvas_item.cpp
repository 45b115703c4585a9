#include "controls/canvas/canvas_item.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <cmath>

namespace {

// Larger pictures are painted at a lower density rather than allocated in full.
constexpr double kMaxTextureSide = 4096;

}  // namespace

CanvasItem::CanvasItem(QQuickItem* parent) : LayoutItem<PaddingBox>(parent) {
    setFlag(ItemHasContents);
}

CanvasItem::~CanvasItem() = default;

void CanvasItem::setShapes(Shapes shapes) {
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

void CanvasItem::paintPicture(QSizeF size, double scale) {
    const QSize pixels(std::max(1, int(std::ceil(size.width() * scale))),
                       std::max(1, int(std::ceil(size.height() * scale))));
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::transparent);
    pictureScale_ = scale;
    QPainter painter(&picture_);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(), size));
    for (const auto& shape : shapes_) {
        paintCanvasShape(painter, *shape, size);
    }
    ++paints_;
}

QSGNode* CanvasItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (!dirty_ && oldNode) {
        return oldNode;
    }
    const QSizeF size = canvasSize();
    if (dirty_) {
        dirty_ = false;
        picture_ = QImage();
        if (onPainted_) {
            // The paint may run on the render thread; the item hears of it on its own.
            QMetaObject::invokeMethod(
                this, [this, size] { onPainted_(size); }, Qt::QueuedConnection);
        }
        if (!size.isEmpty() && !shapes_.empty()) {
            const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
            paintPicture(size, std::min({ratio, kMaxTextureSide / size.width(),
                                         kMaxTextureSide / size.height()}));
        }
    }
    if (picture_.isNull()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (!node) {
        node = window()->createImageNode();
        node->setFiltering(QSGTexture::Linear);
        node->setOwnsTexture(true);
    }
    // Small pictures share Qt's texture atlas, so that canvases next to each other merge into
    // one batch.
    node->setTexture(window()->createTextureFromImage(picture_, QQuickWindow::TextureCanUseAtlas));
    node->setRect(QRectF(QPointF(), QSizeF(picture_.size()) / pictureScale_));
    return node;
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
