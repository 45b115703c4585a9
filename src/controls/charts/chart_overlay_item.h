#pragma once

#include <QQuickItem>
#include <memory>

#include "controls/charts/chart_scene.h"
#include "items/painted_picture.h"

// Draws what a touch shows over a chart (tooltips, indicators) into a texture of its own: a
// hover that moves the tooltip paints the tooltip, never the chart's picture below.
class ChartOverlayItem : public QQuickItem {
    Q_OBJECT

public:
    explicit ChartOverlayItem(QQuickItem* parent = nullptr);

    void show(std::shared_ptr<const ChartScene> scene, const ChartTouch& touch);
    int paintCount() const { return paints_; }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    std::shared_ptr<const ChartScene> scene_;
    ChartTouch touch_;
    PaintedPicture picture_;
    bool dirty_ = true;
    int paints_ = 0;
};
