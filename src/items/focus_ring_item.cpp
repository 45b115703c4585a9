/*
 * Builds the focus ring as a decoration that is nothing but a uniform lineWidth border, with radii
 * grown by the gap. It then places and sizes the item on the box widened by the gap and shows it.
 * The item starts hidden.
 */
#include "items/focus_ring_item.h"

#include <algorithm>

FocusRingItem::FocusRingItem(QQuickItem* parent) : DecorationItem(parent) {
    setVisible(false);
}

void FocusRingItem::surround(const QRectF& box, const BorderRadius& radii, const QColor& color,
                             double gap) {
    // Radii are clamped at zero, so an inside ring squares off small corners: radius 1 with gap -2
    // gives 0.
    const auto grow = [gap](double radius) { return std::max(0.0, radius + gap); };
    BoxDecoration outline;
    outline.border = Border::all(BorderSide{color, lineWidth, 1.0});
    outline.borderRadius = BorderRadius{grow(radii.topLeft), grow(radii.topRight),
                                        grow(radii.bottomLeft), grow(radii.bottomRight)};
    const QRectF area = box.adjusted(-gap, -gap, gap, gap);
    setDecoration(outline);
    setPosition(area.topLeft());
    setSize(area.size());
    setVisible(true);
}

void FocusRingItem::surroundRound(const QRectF& box, const QColor& color, double gap) {
    const double half = std::min(box.width(), box.height()) / 2;
    surround(box, BorderRadius{half, half, half, half}, color, gap);
}
