#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <functional>

class QQuickItem;
class QSGNode;

// A QPainter drawing kept as an image at the window's pixel density and shown by one image
// node: what the canvas and the charts draw, anti-aliased the same on every scene graph back
// end. Repainting is the owner's call; a new scene graph uploads the kept image again.
class PaintedPicture {
public:
    // Paints `paint` over `area` (item coordinates) at the item's pixel density, lowered for
    // pictures larger than a texture may be. An empty area leaves no picture.
    void paint(const QQuickItem& item, const QRectF& area,
               const std::function<void(QPainter&)>& paint);
    void clear() { image_ = QImage(); }
    bool isNull() const { return image_.isNull(); }

    // The node that shows the picture: `oldNode` updated, a new one, or none (deleting
    // `oldNode`) when there is no picture.
    QSGNode* updateNode(QQuickItem& item, QSGNode* oldNode) const;

private:
    QImage image_;
    QRectF area_;
};
