#include "controls/charts/chart_overlay_item.h"

#include <QSGNode>

#include "items/painted_picture.h"

namespace {

// The overlay keeps its picture in the node it owns: one per overlay item.
class OverlayNode final : public QSGNode {
public:
    PaintedPicture picture;
};

}  // namespace

ChartOverlayItem::ChartOverlayItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void ChartOverlayItem::show(std::shared_ptr<const ChartScene> scene, const ChartTouch& touch) {
    if (scene == scene_ && touch == touch_) {
        return;
    }
    scene_ = std::move(scene);
    touch_ = touch;
    dirty_ = true;
    update();
}

void ChartOverlayItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        dirty_ = true;
        update();
    }
}

QSGNode* ChartOverlayItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* holder = static_cast<OverlayNode*>(oldNode);
    if (!holder) {
        holder = new OverlayNode;
    }
    if (dirty_) {
        dirty_ = false;
        const QSizeF size(width(), height());
        holder->picture.paint(*this, scene_ ? QRectF(QPointF(), size) : QRectF(),
                              [&](QPainter& painter) {
                                  painter.setRenderHint(QPainter::Antialiasing);
                                  scene_->paintOverlay(painter, size, touch_);
                              });
        ++paints_;
        QSGNode* image = holder->firstChild();
        if (image) {
            holder->removeChildNode(image);
        }
        QSGNode* updated = holder->picture.updateNode(*this, image);
        if (updated) {
            holder->appendChildNode(updated);
        }
    }
    return holder;
}
