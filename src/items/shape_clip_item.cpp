#include "items/shape_clip_item.h"

#include <private/qquickclipnode_p.h>
#include <private/qquickitem_p.h>

#include <QSGGeometry>

#include "painting/rounded_rect_geometry.h"

namespace {

bool hasRoundCorners(const BorderRadius& radii) {
    return radii.topLeft > 0 || radii.topRight > 0 || radii.bottomRight > 0 || radii.bottomLeft > 0;
}

// The convex outline as a fan of triangles around its centre.
void writeFan(QSGGeometry& geometry, const std::vector<QPointF>& points, QPointF centre) {
    const int count = static_cast<int>(points.size());
    geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    geometry.allocate(count * 3);
    QSGGeometry::Point2D* vertex = geometry.vertexDataAsPoint2D();
    for (int i = 0; i < count; ++i) {
        const QPointF& a = points[size_t(i)];
        const QPointF& b = points[size_t((i + 1) % count)];
        vertex[0].set(float(centre.x()), float(centre.y()));
        vertex[1].set(float(a.x()), float(a.y()));
        vertex[2].set(float(b.x()), float(b.y()));
        vertex += 3;
    }
}

}  // namespace

ShapeClipItem::ShapeClipItem(QQuickItem* parent) : QQuickItem(parent) {
    // Contents, so that the frame asks this item for its node and the clip shape is rewritten.
    setFlag(ItemHasContents);
    setClip(true);
}

void ShapeClipItem::setOutline(const BoxOutline& outline) {
    if (outline == outline_) {
        return;
    }
    outline_ = outline;
    update();
}

// The scene graph makes a rectangular clip node for a clipping item before asking the item
// for its node; for a rounded outline its geometry is replaced by the shape here.
QSGNode* ShapeClipItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    QQuickDefaultClipNode* clip = QQuickItemPrivate::get(this)->clipNode();
    if (clip == nullptr) {
        return oldNode;
    }
    if (!hasRoundCorners(outline_.radii)) {
        // The clip node's own rectangle, as it draws it.
        clip->geometry()->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        clip->setRadius(0);
        clip->setRect(outline_.rect);
        clip->update();
        return oldNode;
    }
    const double pixelsPerUnit = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    const double largest = std::max({outline_.radii.topLeft, outline_.radii.topRight,
                                     outline_.radii.bottomRight, outline_.radii.bottomLeft});
    writeFan(*clip->geometry(), outlinePoints(outline_, cornerSegments(largest, pixelsPerUnit)),
             outline_.rect.center());
    clip->setIsRectangular(false);
    clip->setClipRect(outline_.rect);
    clip->markDirty(QSGNode::DirtyGeometry);
    return oldNode;
}
