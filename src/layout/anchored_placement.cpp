#include "layout/anchored_placement.h"

#include <algorithm>

namespace {

// `start` moved inside [low, high - extent], the low edge winning when the extent does not fit.
double keepInside(double start, double extent, double low, double high) {
    return std::max(low, std::min(start, high - extent));
}

// The start of a popup of `extent` that opens at `preferred` towards higher coordinates, or
// flips to end at `flipped` when it overflows `high` and there is more room below `flipped`.
double flipIfNeeded(double preferred, double flipped, double extent, double low, double high) {
    if (preferred + extent <= high) {
        return preferred;
    }
    const double roomAfter = high - preferred;
    const double roomBefore = flipped - low;
    return roomBefore > roomAfter ? flipped - extent : preferred;
}

}  // namespace

QPointF placeAnchored(QSizeF page, QRectF anchor, QSizeF size, AnchorSide side, QPointF offset,
                      double margin, TextDirection direction) {
    const bool rtl = direction == TextDirection::RightToLeft;
    const double low = margin;
    const double right = page.width() - margin;
    const double bottom = page.height() - margin;
    double x = 0;
    double y = 0;
    switch (side) {
        case AnchorSide::below:
        case AnchorSide::over: {
            x = rtl ? anchor.right() - size.width() - offset.x() : anchor.left() + offset.x();
            const double preferred =
                (side == AnchorSide::below ? anchor.bottom() : anchor.top()) + offset.y();
            const double flipped =
                (side == AnchorSide::below ? anchor.top() : anchor.bottom()) - offset.y();
            y = flipIfNeeded(preferred, flipped, size.height(), low, bottom);
            break;
        }
        case AnchorSide::after: {
            y = anchor.top() + offset.y();
            if (rtl) {
                // Mirrored: opening towards lower x, flipping to the anchor's right.
                const double mirroredStart = page.width() - (anchor.left() - offset.x());
                const double mirroredFlip = page.width() - anchor.right();
                const double start = flipIfNeeded(mirroredStart, mirroredFlip, size.width(), low,
                                                  page.width() - margin);
                x = page.width() - start - size.width();
            } else {
                x = flipIfNeeded(anchor.right() + offset.x(), anchor.left() - offset.x(),
                                 size.width(), low, right);
            }
            break;
        }
    }
    return {keepInside(x, size.width(), low, right), keepInside(y, size.height(), low, bottom)};
}
