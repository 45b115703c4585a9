/*
 * Paints a chart scene's overlay for one touch into a picture of its own, and repaints only when
 * the scene, the touch or the item's size has changed. show() and geometryChange() set dirty_ and
 * ask for an update, and updatePaintNode() paints once and clears the flag.
 */
#include "controls/charts/chart_overlay_item.h"

ChartOverlayItem::ChartOverlayItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void ChartOverlayItem::show(std::shared_ptr<const ChartScene> scene, const ChartTouch& touch) {
    // The same scene pointer and an equal touch need no repaint, so a hover that stays on the same
    // spots costs nothing.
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
    // When nothing has changed, the existing node is kept; if there is no node yet, one is built
    // from the picture as it stands.
    if (!dirty_) {
        return oldNode ? oldNode : picture_.updateNode(*this, nullptr);
    }
    dirty_ = false;
    const QSizeF size(width(), height());
    picture_.paint(*this, scene_ ? QRectF(QPointF(), size) : QRectF(), [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        scene_->paintOverlay(painter, size, touch_);
    });
    ++paints_;
    return picture_.updateNode(*this, oldNode);
}
