/*
 * Lays out and draws a placeholder box. With a child, layout passes its limits to the child and
 * takes the child's size, intrinsics and baseline. Without one, it fills its limits, and
 * updatePaintNode draws the four sides and both diagonals as triangles in one flat-colour geometry
 * node. The crossed_ flag, set during layout, tells painting which case applies, so painting
 * depends on layout running first.
 */
#include "controls/display/placeholder_item.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QVector2D>

#include "layout/child_baseline.h"

namespace {

constexpr int kSegments = 6;  // four sides and two diagonals
// Two triangles of three vertices each.
constexpr int kVerticesPerSegment = 6;

// A segment of the given width as two triangles.
void setSegment(QSGGeometry::Point2D* vertices, QPointF from, QPointF to, double width) {
    const QVector2D along(to - from);
    // Offsets each end half the stroke width to either side. Example: from (0,0) to (10,0) with
    // width 2 gives the corners (0,1), (0,−1), (10,1) and (10,−1).
    const QVector2D normal = QVector2D(-along.y(), along.x()).normalized() * float(width / 2);
    const QPointF n = normal.toPointF();
    const QPointF corners[4] = {from + n, from - n, to + n, to - n};
    // The triangles (0,1,2) and (1,3,2) together cover the quad.
    const int order[kVerticesPerSegment] = {0, 1, 2, 1, 3, 2};
    for (int i = 0; i < kVerticesPerSegment; ++i) {
        vertices[i].set(float(corners[order[i]].x()), float(corners[order[i]].y()));
    }
}

}  // namespace

PlaceholderItem::PlaceholderItem() {
    setFlag(ItemHasContents);
}

void PlaceholderItem::setSettings(const PlaceholderSettings& settings) {
    if (settings == settings_) {
        return;
    }
    // Only the fallback sizes affect layout; colour and stroke width need only a repaint.
    if (settings.fallbackWidth != settings_.fallbackWidth ||
        settings.fallbackHeight != settings_.fallbackHeight) {
        markNeedsLayout();
    }
    settings_ = settings;
    update();
}

QSizeF PlaceholderItem::performLayout(const BoxConstraints& constraints) {
    BoxConstraints limited = constraints;
    // An unbounded axis takes the fallback, clamped to the constraints: with no width limit and
    // the default settings, the width becomes 400.
    if (!constraints.hasBoundedWidth()) {
        limited.maxWidth = constraints.constrainWidth(settings_.fallbackWidth);
    }
    if (!constraints.hasBoundedHeight()) {
        limited.maxHeight = constraints.constrainHeight(settings_.fallbackHeight);
    }
    LayoutBox* child = firstChild();
    // Whether the cross is drawn depends on the child, which can only be seen here, so a change
    // repaints the item.
    if (crossed_ != (child == nullptr)) {
        crossed_ = child == nullptr;
        update();
    }
    if (child != nullptr) {
        // The child sits at the origin and its size becomes the placeholder's size.
        child->setOffset({0, 0});
        return child->layout(limited);
    }
    // With no child, the box fills its limited constraints.
    return limited.biggest();
}

double PlaceholderItem::computeMinIntrinsicWidth(double height) const {
    // Without a child, the intrinsic size is 0 on both axes.
    return firstChild() ? firstChild()->minIntrinsicWidth(height) : 0;
}

double PlaceholderItem::computeMaxIntrinsicWidth(double height) const {
    return firstChild() ? firstChild()->maxIntrinsicWidth(height) : 0;
}

double PlaceholderItem::computeMinIntrinsicHeight(double width) const {
    return firstChild() ? firstChild()->minIntrinsicHeight(width) : 0;
}

double PlaceholderItem::computeMaxIntrinsicHeight(double width) const {
    return firstChild() ? firstChild()->maxIntrinsicHeight(width) : 0;
}

std::optional<double> PlaceholderItem::computeBaseline() const {
    // The baseline is the first child's, if any.
    return firstChildBaseline(*this);
}

void PlaceholderItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    LayoutItem<LayoutBox>::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

QSGNode* PlaceholderItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // A child hides the cross; a zero size has nothing to draw.
    if (!crossed_ || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (node == nullptr) {
        node = new QSGGeometryNode;
        // The vertex count is fixed at 36, so the geometry is allocated once and rewritten in
        // place.
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(),
                                         kSegments * kVerticesPerSegment);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGFlatColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    const QPointF topLeft(0, 0);
    const QPointF topRight(width(), 0);
    const QPointF bottomLeft(0, height());
    const QPointF bottomRight(width(), height());
    const std::pair<QPointF, QPointF> segments[kSegments] = {
        {topLeft, topRight},   {topRight, bottomRight}, {bottomRight, bottomLeft},
        {bottomLeft, topLeft}, {topLeft, bottomRight},  {topRight, bottomLeft},
    };
    QSGGeometry::Point2D* vertices = node->geometry()->vertexDataAsPoint2D();
    for (int i = 0; i < kSegments; ++i) {
        setSegment(vertices + i * kVerticesPerSegment, segments[i].first, segments[i].second,
                   settings_.strokeWidth);
    }
    // The vertices are rewritten on every call, since the size or stroke may have changed.
    node->markDirty(QSGNode::DirtyGeometry);
    auto* material = static_cast<QSGFlatColorMaterial*>(node->material());
    // The material is marked dirty only when the colour actually changes.
    if (material->color() != settings_.color) {
        material->setColor(settings_.color);
        node->markDirty(QSGNode::DirtyMaterial);
    }
    return node;
}
