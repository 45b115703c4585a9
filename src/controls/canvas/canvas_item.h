#pragma once

#include <QQuickItem>
#include <functional>
#include <memory>
#include <vector>

#include "controls/canvas/canvas_shape.h"
#include "items/layout_item.h"
#include "items/painted_picture.h"
#include "layout/padding_box.h"

// The item of a canvas: it takes its content child's size (or the least its parent allows)
// and draws the shapes behind the content.
//
// The shapes are painted once with QPainter into an image that becomes the item's texture, so
// edges are anti-aliased the same on every scene graph back end. The picture is painted again
// only when the shapes, the size or the pixel density change; a canvas that stays the same
// costs nothing per frame, and moving it repaints nothing.
class CanvasItem : public LayoutItem<PaddingBox> {
    Q_OBJECT

public:
    using Shapes = std::vector<std::shared_ptr<const CanvasShape>>;

    explicit CanvasItem(QQuickItem* parent = nullptr);
    ~CanvasItem() override;

    // The same shapes (the same objects in the same order) again change nothing.
    void setShapes(Shapes shapes);
    const Shapes& shapes() const { return shapes_; }

    // Told on the item's thread, after each paint, of the size that was painted.
    void setOnPainted(std::function<void(QSizeF)> onPainted) { onPainted_ = std::move(onPainted); }

    // The size the shapes are drawn in: the item's own.
    QSizeF canvasSize() const { return {width(), height()}; }

    // Times the picture was painted; for tests and diagnostics.
    int paintCount() const { return paints_; }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void contentChanged();

    Shapes shapes_;
    std::function<void(QSizeF)> onPainted_;
    // The last picture: a scene graph made anew (a grab, a new window) uploads it again
    // without painting.
    PaintedPicture picture_;
    bool dirty_ = true;
    int paints_ = 0;
};
