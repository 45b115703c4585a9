#pragma once

#include <QColor>
#include <QRectF>

#include "items/decoration_item.h"
#include "style/geometry.h"

// The outline that shows which control has keyboard focus: a 2 px line following the control's
// shape at a small gap, so it reads as a ring around the control and never hides its edge.
// Controls show it for focus from the keyboard only; a click that focuses shows no ring.
class FocusRingItem : public DecorationItem {
    Q_OBJECT

public:
    static constexpr double lineWidth = 2;

    explicit FocusRingItem(QQuickItem* parent = nullptr);

    // Shows the ring around `box` (in the parent's coordinates), its inner edge `gap` out of the
    // box; a negative gap draws it inside. Corners follow `radii`, grown by the gap so the line
    // stays parallel to the shape.
    void surround(const QRectF& box, const BorderRadius& radii, const QColor& color, double gap);
    // Around a circle or stadium: the corners are half the box's shorter side.
    void surroundRound(const QRectF& box, const QColor& color, double gap);
    // Along the inside of `box`, for controls that sit edge to edge (tiles, table rows), where a
    // ring outside would be covered by the neighbours.
    void inside(const QRectF& box, const BorderRadius& radii, const QColor& color) {
        surround(box, radii, color, -lineWidth);
    }
};
