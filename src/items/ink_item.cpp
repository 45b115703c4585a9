/*
 * Draws the ink as flat-colored scene-graph geometry that is rebuilt on every paint: an optional
 * overlay filling the rounded area, and one clipped circle per splash. The setters, press and
 * release only change state and call update. updatePaintNode reads the millisecond clock started
 * in the constructor, drops finished splashes, and requests another frame while any splash is
 * growing or fading.
 */
#include "items/ink_item.h"

#include <QPainterPath>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QtMath>
#include <algorithm>

namespace {

// Durations in milliseconds: the splash grows over kGrowMs, then fades over kFadeMs.
constexpr double kGrowMs = 225;
constexpr double kFadeMs = 150;

// The filled area inside a rounded rectangle and a circle, as triangles for the scene graph.
QSGGeometry* fillGeometry(const QPainterPath& path) {
    const QList<QPolygonF> polygons = path.toFillPolygons();
    int vertexCount = 0;
    for (const QPolygonF& polygon : polygons) {
        // A polygon of n points yields n-2 fan triangles of 3 vertices each, so 10 points give 24
        // vertices. Polygons with fewer than 3 points give none.
        vertexCount += std::max<int>(0, int(polygon.size()) - 2) * 3;
    }
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), vertexCount);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    QSGGeometry::Point2D* v = geometry->vertexDataAsPoint2D();
    // Fill polygons of rounded rectangles and circles are convex: a fan from the first point.
    for (const QPolygonF& polygon : polygons) {
        for (int i = 1; i + 1 < polygon.size(); ++i) {
            (v++)->set(float(polygon[0].x()), float(polygon[0].y()));
            (v++)->set(float(polygon[i].x()), float(polygon[i].y()));
            (v++)->set(float(polygon[i + 1].x()), float(polygon[i + 1].y()));
        }
    }
    return geometry;
}

QSGGeometryNode* colorNode(const QPainterPath& path, QColor color) {
    auto* node = new QSGGeometryNode;
    node->setGeometry(fillGeometry(path));
    node->setFlag(QSGNode::OwnsGeometry);
    auto* material = new QSGFlatColorMaterial;
    material->setColor(color);
    node->setMaterial(material);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

}  // namespace

InkItem::InkItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
    clock_.start();
}

void InkItem::setColors(const Colors& colors) {
    // Equal colors skip the repaint. The hover and focus setters below always repaint.
    if (colors == colors_) {
        return;
    }
    colors_ = colors;
    update();
}

void InkItem::setRadius(double radius) {
    if (radius == radius_) {
        return;
    }
    radius_ = radius;
    update();
}

void InkItem::setHovered(bool hovered) {
    hovered_ = hovered;
    update();
}

void InkItem::setFocused(bool focused) {
    focused_ = focused;
    update();
}

void InkItem::press(QPointF at) {
    pressed_ = true;
    // releasedMs of -1 marks a splash that is still held.
    splashes_.push_back({at, qint64(now()), -1});
    update();
}

void InkItem::release() {
    pressed_ = false;
    // Every splash still held is released, including several started by presses without a release
    // in between.
    for (Splash& splash : splashes_) {
        if (splash.releasedMs < 0) {
            splash.releasedMs = qint64(now());
        }
    }
    update();
}

bool InkItem::isActive() const {
    return hovered_ || focused_ || pressed_ || !splashes_.empty();
}

QColor InkItem::overlayColor() const {
    // Pressed wins over focused, and focused over hovered. A state whose color is invalid falls
    // through to the next one.
    if (pressed_ && colors_.highlight.isValid()) {
        return colors_.highlight;
    }
    if (focused_ && colors_.focus.isValid()) {
        return colors_.focus;
    }
    if (hovered_ && colors_.hover.isValid()) {
        return colors_.hover;
    }
    return {};
}

QSGNode* InkItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The whole node tree is discarded and rebuilt on each paint.
    delete old;
    const double t = now();
    // Splashes that have faded out go.
    std::erase_if(splashes_, [t](const Splash& s) {
        // Fading starts at the release or at full growth, whichever is later. A splash started at
        // 0 and released at 100 fades from 225 and is removed once t passes 375.
        return s.releasedMs >= 0 && t - double(std::max(s.releasedMs, s.startedMs + qint64(kGrowMs))) > kFadeMs;
    });
    const QRectF area = boundingRect();
    // With no area, or nothing active, no node is returned and no further frame is requested.
    if (area.isEmpty() || !isActive()) {
        return nullptr;
    }
    QPainterPath shape;
    shape.addRoundedRect(area, radius_, radius_);
    auto* root = new QSGNode;
    if (const QColor overlay = overlayColor(); overlay.isValid() && overlay.alpha() > 0) {
        root->appendChildNode(colorNode(shape, overlay));
    }
    bool animating = false;
    for (const Splash& splash : splashes_) {
        // The splash reaches the farthest corner when fully grown.
        const double reach = std::max({QLineF(splash.center, area.topLeft()).length(),
                                       QLineF(splash.center, area.topRight()).length(),
                                       QLineF(splash.center, area.bottomLeft()).length(),
                                       QLineF(splash.center, area.bottomRight()).length()});
        // Fraction of growth, clamped at 1: 112.5 ms after the press, the radius is half the
        // reach.
        const double grown = std::min(1.0, (t - double(splash.startedMs)) / kGrowMs);
        double opacity = 1;
        if (splash.releasedMs >= 0) {
            const double fadeFrom = double(std::max(splash.releasedMs, splash.startedMs + qint64(kGrowMs)));
            opacity = std::clamp(1 - (t - fadeFrom) / kFadeMs, 0.0, 1.0);
        }
        // A released splash keeps requesting frames until it is removed. A held splash stops
        // requesting them once fully grown.
        animating = animating || grown < 1 || splash.releasedMs >= 0;
        QPainterPath circle;
        circle.addEllipse(splash.center, reach * grown, reach * grown);
        QColor color = colors_.splash;
        color.setAlphaF(float(color.alphaF() * opacity));
        if (color.alpha() > 0 && grown > 0) {
            // Intersecting with the rounded shape keeps the splash inside the corners.
            root->appendChildNode(colorNode(shape.intersected(circle), color));
        }
    }
    if (animating) {
        update();  // next frame
    }
    return root;
}
