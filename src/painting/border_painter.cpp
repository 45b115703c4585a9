/*
 * Computes how far each border side reaches beyond and into a box, and paints the border as a
 * filled band. borderOutside and borderInside derive per-side insets from width and strokeAlign.
 * paintBorder grows and shrinks the outline by them and fills the ring between the two outlines.
 * It fills the ring in one piece when all sides with width share a color, and otherwise as four
 * wedges whose inner points come from towardCentre.
 */
#include "painting/border_painter.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

double reach(const std::optional<BorderSide>& side, double direction) {
    if (!side || side->width <= 0) {
        return 0;
    }
    // With width 4, strokeAlign -1 gives 0 outside and 4 inside, 0 gives 2 and 2, and 1 gives 4
    // and 0. The clamp keeps an align beyond that range from making either reach negative.
    return std::max(0.0, side->width * (1 + direction * side->strokeAlign) / 2);
}

EdgeInsets negated(const EdgeInsets& e) {
    return {-e.left, -e.top, -e.right, -e.bottom};
}

// From the outer corner through the inner corner until the centre line of the box, so the
// four wedges meet without gaps even where corners are rounded.
QPointF towardCentre(QPointF outer, QPointF inner, QPointF centre) {
    QPointF d = inner - outer;
    if (d.isNull()) {
        d = centre - outer;
    }
    // t becomes the smallest step along d that reaches the centre's x or y. For example, outer
    // (0,0), inner (2,4) and centre (50,20) give t = min(25, 5) = 5 and the point (10,20) on the
    // centre line.
    double t = std::numeric_limits<double>::infinity();
    if (std::abs(d.x()) > 1e-9) {
        t = std::min(t, (centre.x() - outer.x()) / d.x());
    }
    if (std::abs(d.y()) > 1e-9) {
        t = std::min(t, (centre.y() - outer.y()) / d.y());
    }
    // With no usable direction, or one pointing away from the centre, the point stays at the outer
    // corner.
    if (!std::isfinite(t) || t < 0) {
        return outer;
    }
    return outer + d * t;
}

}  // namespace

EdgeInsets borderOutside(const Border& b) {
    return {reach(b.left, 1), reach(b.top, 1), reach(b.right, 1), reach(b.bottom, 1)};
}

EdgeInsets borderInside(const Border& b) {
    return {reach(b.left, -1), reach(b.top, -1), reach(b.right, -1), reach(b.bottom, -1)};
}

bool isUniformBorder(const Border& b) {
    // Missing sides compare equal to each other, so requiring top to be present is what makes all
    // four present.
    return b.top && b.top == b.right && b.top == b.bottom && b.top == b.left;
}

void paintBorder(QPainter& painter, const BoxOutline& outline, const Border& border) {
    const BoxOutline outer = inflateOutline(outline, borderOutside(border));
    const BoxOutline inner = inflateOutline(outline, negated(borderInside(border)));
    QPainterPath band = outlinePath(outer);
    band.addPath(outlinePath(inner));
    band.setFillRule(Qt::OddEvenFill);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const std::array<const std::optional<BorderSide>*, 4> sides{&border.top, &border.right,
                                                                &border.bottom, &border.left};
    const auto visible = [](const std::optional<BorderSide>* side) {
        return side->has_value() && (*side)->width > 0 && (*side)->color.alpha() > 0;
    };
    // Sides with width count even when fully transparent, so a transparent side of another color
    // still forces the wedge split. If no side has width, color stays empty and nothing is
    // painted.
    bool oneColor = true;
    std::optional<QColor> color;
    for (const auto* side : sides) {
        if (!side->has_value() || (*side)->width <= 0) {
            continue;
        }
        if (color && *color != (*side)->color) {
            oneColor = false;
        }
        color = (*side)->color;
    }
    if (oneColor) {
        if (color && color->alpha() > 0) {
            painter.fillPath(band, *color);
        }
        painter.restore();
        return;
    }
    const QRectF& o = outer.rect;
    const QRectF& i = inner.rect;
    const QPointF c = o.center();
    const QPointF tl = towardCentre(o.topLeft(), i.topLeft(), c);
    const QPointF tr = towardCentre(o.topRight(), i.topRight(), c);
    const QPointF br = towardCentre(o.bottomRight(), i.bottomRight(), c);
    const QPointF bl = towardCentre(o.bottomLeft(), i.bottomLeft(), c);
    // Each wedge spans one outer edge and the two corner points pushed toward the centre, so
    // neighbouring wedges share a line and leave no gap between them.
    const std::array<QPolygonF, 4> wedges{
        QPolygonF({o.topLeft(), o.topRight(), tr, tl}),
        QPolygonF({o.topRight(), o.bottomRight(), br, tr}),
        QPolygonF({o.bottomRight(), o.bottomLeft(), bl, br}),
        QPolygonF({o.bottomLeft(), o.topLeft(), tl, bl}),
    };
    for (std::size_t k = 0; k < sides.size(); ++k) {
        if (!visible(sides[k])) {
            continue;
        }
        QPainterPath wedge;
        wedge.addPolygon(wedges[k]);
        wedge.closeSubpath();
        // Intersecting with the ring limits each wedge's fill to the border band, rounded corners
        // included.
        painter.fillPath(band.intersected(wedge), (*sides[k])->color);
    }
    painter.restore();
}
