#pragma once

#include <QMarginsF>
#include <QQuickItem>
#include <QTimer>
#include <functional>
#include <memory>

#include "controls/charts/chart_events.h"
#include "controls/charts/chart_scene.h"
#include "items/layout_item.h"
#include "items/painted_picture.h"
#include "layout/layout_box.h"

class ChartOverlayItem;

// The item of a chart: it fills what its parent offers (300 high when the height is
// unbounded), draws the scene's picture, places the scene's child controls (axis titles and
// labels, badges) and turns the pointer into touches. The scene is drawn inside the room its
// end labels need (half of a label at each end of an axis), so that they are not cut.
//
// The picture is painted once per scene and size into a texture. Touches move only the
// overlay, a child item that paints the tooltips and indicators of the touched items, so
// hovering a chart of many points never paints the points again.
class ChartItem : public LayoutItem<LayoutBox> {
    Q_OBJECT

public:
    using TouchHandler = std::function<void(ChartTouchKind, QPointF position, const ChartTouch&)>;

    explicit ChartItem(QQuickItem* parent = nullptr);
    ~ChartItem() override;

    void setScene(std::shared_ptr<const ChartScene> scene);
    const std::shared_ptr<const ChartScene>& scene() const { return scene_; }
    // The layout children of the item are the scene's placed controls, in order; call this
    // after they change.
    void placedChildrenChanged() { markNeedsLayout(); }
    void setOnTouch(TouchHandler onTouch) { onTouch_ = std::move(onTouch); }

    // What the overlay shows now; for tests and benchmarks.
    const ChartTouch& shownTouch() const { return shown_; }
    int paintCount() const { return paints_; }
    int overlayPaintCount() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicHeight(double) const override;
    double computeMaxIntrinsicHeight(double) const override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    enum class Press { none, tap, pan, longPress };
    void touch(ChartTouchKind kind, QPointF position);
    void pictureChanged();
    void placeChildren();
    void placeChildren(QSizeF size);
    // Keeps the room that the end labels of the scene need at `size` free around it.
    void updateLabelRoom(QSizeF size);
    // Where the scene lies inside an item of `size`: inside the labels' room.
    QRectF sceneBox(QSizeF size) const;
    void placeOverlay(QSizeF size);

    std::shared_ptr<const ChartScene> scene_;
    std::unique_ptr<ChartOverlayItem> overlay_;
    TouchHandler onTouch_;
    ChartTouch shown_;
    Press press_ = Press::none;
    QPointF pressAt_;
    QTimer longPress_;
    PaintedPicture picture_;
    QMarginsF labelRoom_;
    bool dirty_ = true;
    int paints_ = 0;
};
