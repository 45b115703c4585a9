/*
 * Lays out and paints the bottom app bar's surface. setLook requests a new layout only when the
 * size-affecting fields change, and marks the surface dirty in any case. updatePaintNode repaints
 * the notched outline and its shadow into a cached picture only when dirty. Otherwise it reuses
 * the existing node.
 */
#include "controls/navigation/bottom_app_bar_item.h"

#include <algorithm>

#include "painting/path_paint.h"

BottomAppBarItem::BottomAppBarItem() {
    setFlag(ItemHasContents);
}

void BottomAppBarItem::setLook(const BottomAppBarLook& look) {
    if (look == look_) {
        return;
    }
    // Only height and padding affect layout; color, shadow, elevation and notch just repaint.
    const bool resized = look.height != look_.height || look.padding != look_.padding;
    look_ = look;
    if (resized) {
        markNeedsLayout();
    }
    repaint();
}

void BottomAppBarItem::setFloatingButtonArea(const std::optional<QRectF>& area) {
    if (area == button_) {
        return;
    }
    button_ = area;
    // The button's position changes the outline only when a notch is cut.
    if (look_.notch.shape != BarNotch::Shape::none) {
        repaint();
    }
}

QPainterPath BottomAppBarItem::outline() const {
    return notchedBarPath(QRectF(0, 0, width(), height()), button_, look_.notch);
}

QSizeF BottomAppBarItem::performLayout(const BoxConstraints& constraints) {
    // Takes the full width when it is bounded, else the minimum; the height is clamped to the
    // constraints.
    const QSizeF size(constraints.hasBoundedWidth() ? constraints.maxWidth : constraints.minWidth,
                      constraints.constrainHeight(look_.height));
    const EdgeInsets& padding = look_.padding;
    // Width 360 with 16 + 16 padding leaves 328; height 80 with 12 + 12 leaves 56. Each child is
    // forced to exactly that, and negative results become 0.
    const QSizeF inner(std::max(0.0, size.width() - padding.left - padding.right),
                       std::max(0.0, size.height() - padding.top - padding.bottom));
    for (LayoutBox* child : LayoutBox::children()) {
        child->layout(BoxConstraints::tight(inner));
        child->setOffset({padding.left, padding.top});
    }
    return size;
}

void BottomAppBarItem::repaint() {
    dirty_ = true;
    update();
}

void BottomAppBarItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    LayoutItem<LayoutBox>::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        repaint();
    }
}

QSGNode* BottomAppBarItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (!dirty_) {
        // Nothing changed, so the existing node is kept; the picture creates one only when there
        // is none yet.
        return oldNode ? oldNode : picture_.updateNode(*this, nullptr);
    }
    dirty_ = false;
    const QPainterPath path = outline();
    // The shadow reaches above the bar, about twice the elevation.
    const double reach = look_.shadowColor.alpha() > 0 ? 2 * look_.elevation + 2 : 0;
    const QRectF area = boundingRect().adjusted(-reach, -reach, reach, reach);
    // An empty item paints into an empty area rather than a shadow margin around nothing.
    picture_.paint(*this, boundingRect().isEmpty() ? QRectF() : area, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        if (reach > 0) {
            drawPathShadow(painter, path, look_.shadowColor, look_.elevation,
                           look_.color.alpha() < 255);
        }
        painter.fillPath(path, look_.color);
    });
    return picture_.updateNode(*this, oldNode);
}
