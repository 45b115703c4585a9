/*
 * Turns a box decoration into geometry: the fitted outline, its path, grown or shrunk copies, and
 * how far shadows and borders paint past the box. decorationOutline fits the radii once through
 * scaledToFit, while inflateOutline and outlinePath take an outline as given. decorationClipPath
 * chains decorationOutline and outlinePath for a box at the origin.
 */
#include "painting/decoration_shape.h"

#include <algorithm>
#include <cmath>

namespace {

BorderRadius scaledToFit(BorderRadius r, const QSizeF& size) {
    r.topLeft = std::max(0.0, r.topLeft);
    r.topRight = std::max(0.0, r.topRight);
    r.bottomLeft = std::max(0.0, r.bottomLeft);
    r.bottomRight = std::max(0.0, r.bottomRight);
    // All radii share one factor, the smallest side / sum among the overflowing sides. On a box
    // 100 wide with top radii 80 and 40, scale = 100 / 120 ≈ 0.83, applied to the bottom corners
    // too. Negative radii were clamped to zero first, so they cannot make room for a neighbour.
    double scale = 1.0;
    const auto limit = [&scale](double sum, double side) {
        if (sum > side && sum > 0) {
            scale = std::min(scale, side / sum);
        }
    };
    limit(r.topLeft + r.topRight, size.width());
    limit(r.bottomLeft + r.bottomRight, size.width());
    limit(r.topLeft + r.bottomLeft, size.height());
    limit(r.topRight + r.bottomRight, size.height());
    return {r.topLeft * scale, r.topRight * scale, r.bottomLeft * scale, r.bottomRight * scale};
}

}  // namespace

BoxOutline decorationOutline(const BoxDecoration& decoration, const QRectF& rect) {
    if (decoration.shape == BoxShape::circle) {
        // A 100 × 60 rect gives a 60-wide square, 20 in from its left and right; a negative width
        // or height gives a side of zero.
        const double side = std::max(0.0, std::min(rect.width(), rect.height()));
        const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
        const double r = side / 2;
        return {square, {r, r, r, r}};
    }
    const QRectF box = rect.normalized();
    return {box, scaledToFit(decoration.borderRadius.value_or(BorderRadius{}), box.size())};
}

BoxOutline inflateOutline(const BoxOutline& outline, double delta) {
    return inflateOutline(outline, EdgeInsets{delta, delta, delta, delta});
}

BoxOutline inflateOutline(const BoxOutline& outline, const EdgeInsets& d) {
    QRectF rect = outline.rect.adjusted(-d.left, -d.top, d.right, d.bottom);
    if (rect.width() < 0) {
        rect.setWidth(0);
    }
    if (rect.height() < 0) {
        rect.setHeight(0);
    }
    // A sharp corner stays sharp; a round one follows the mean of its two sides.
    const auto grow = [](double r, double a, double b) {
        // Radius 8 with left inset 4 and top inset 2 becomes 8 + 3 = 11. The grown radii are not
        // refitted to the new rectangle.
        return r > 0 ? std::max(0.0, r + (a + b) / 2) : 0.0;
    };
    const BorderRadius& r = outline.radii;
    return {rect,
            {grow(r.topLeft, d.left, d.top), grow(r.topRight, d.right, d.top),
             grow(r.bottomLeft, d.left, d.bottom), grow(r.bottomRight, d.right, d.bottom)}};
}

QPainterPath outlinePath(const BoxOutline& outline) {
    QPainterPath path;
    const QRectF& rc = outline.rect;
    const BorderRadius& r = outline.radii;
    if (r.topLeft <= 0 && r.topRight <= 0 && r.bottomLeft <= 0 && r.bottomRight <= 0) {
        path.addRect(rc);
        return path;
    }
    const double cw = rc.width() / 2;
    const double ch = rc.height() / 2;
    // A square whose four radii all equal half its side is added as an ellipse. Otherwise the
    // outline is traced clockwise on screen from the end of the top-left corner, each arc sweeping
    // -90 degrees from where the preceding line ended.
    if (std::abs(cw - ch) < 1e-9 && std::abs(r.topLeft - cw) < 1e-9 && r.topLeft == r.topRight &&
        r.topLeft == r.bottomLeft && r.topLeft == r.bottomRight) {
        path.addEllipse(rc);
        return path;
    }
    path.moveTo(rc.left() + r.topLeft, rc.top());
    path.lineTo(rc.right() - r.topRight, rc.top());
    path.arcTo(QRectF(rc.right() - 2 * r.topRight, rc.top(), 2 * r.topRight, 2 * r.topRight), 90,
               -90);
    path.lineTo(rc.right(), rc.bottom() - r.bottomRight);
    path.arcTo(QRectF(rc.right() - 2 * r.bottomRight, rc.bottom() - 2 * r.bottomRight,
                      2 * r.bottomRight, 2 * r.bottomRight),
               0, -90);
    path.lineTo(rc.left() + r.bottomLeft, rc.bottom());
    path.arcTo(
        QRectF(rc.left(), rc.bottom() - 2 * r.bottomLeft, 2 * r.bottomLeft, 2 * r.bottomLeft), 270,
        -90);
    path.lineTo(rc.left(), rc.top() + r.topLeft);
    path.arcTo(QRectF(rc.left(), rc.top(), 2 * r.topLeft, 2 * r.topLeft), 180, -90);
    path.closeSubpath();
    return path;
}

QPainterPath decorationClipPath(const std::optional<BoxDecoration>& decoration,
                                const QSizeF& size) {
    const QRectF rect(QPointF(0, 0), size);
    if (!decoration) {
        QPainterPath path;
        path.addRect(rect);
        return path;
    }
    return outlinePath(decorationOutline(*decoration, rect));
}

double blurSigma(double blurRadius) {
    // 0.57735 is about 1/√3, so a blur radius of 10 gives a sigma of about 6.27; zero or negative
    // radii give no blur.
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0.0;
}

EdgeInsets decorationOverflow(const BoxDecoration& decoration) {
    EdgeInsets out;
    const auto extend = [&out](double left, double top, double right, double bottom) {
        out.left = std::max(out.left, left);
        out.top = std::max(out.top, top);
        out.right = std::max(out.right, right);
        out.bottom = std::max(out.bottom, bottom);
    };
    for (const BoxShadow& shadow : decoration.shadows) {
        // A Gaussian is invisible beyond three sigmas.
        const double reach = std::ceil(3 * blurSigma(shadow.blurRadius)) + shadow.spreadRadius;
        extend(reach - shadow.offset.x, reach - shadow.offset.y, reach + shadow.offset.x,
               reach + shadow.offset.y);
    }
    if (decoration.border) {
        const auto outside = [](const std::optional<BorderSide>& side) {
            // strokeAlign -1 leaves nothing outside, 0 leaves half the width and 1 all of it;
            // anything below zero counts as zero.
            return side ? std::max(0.0, side->width * (1 + side->strokeAlign) / 2) : 0.0;
        };
        const Border& b = *decoration.border;
        extend(outside(b.left), outside(b.top), outside(b.right), outside(b.bottom));
    }
    return out;
}
