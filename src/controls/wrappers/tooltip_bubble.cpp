/*
 * Sizes, paints and places the box of a shown tooltip. setLook measures the message with the
 * look's font at a width limit, adds the padding and sets the item's size from that. paint then
 * draws the decoration over the whole item and the text inside the padded rectangle.
 * tooltipPosition is a free function that the caller applies to the bubble once it is sized.
 */
#include "controls/wrappers/tooltip_bubble.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "painting/paint_box_decoration.h"

namespace {

// Above every control of the window.
constexpr double kOverlayZ = 1e6;

// Measuring and drawing share these flags; if they differed, the drawn text could wrap differently
// from the size that setLook gave the item.
int textFlags(Qt::Alignment align) {
    return int(align | Qt::AlignVCenter | Qt::TextWordWrap);
}

}  // namespace

TooltipBubble::TooltipBubble(QQuickItem* overlay) : QQuickPaintedItem(overlay) {
    setAntialiasing(true);
    setZ(kOverlayZ);
    setAcceptedMouseButtons(Qt::NoButton);
}

void TooltipBubble::setLook(const TooltipLook& look, double maxWidth) {
    look_ = look;
    const EdgeInsets& p = look.padding;
    // The floor of 1 keeps the wrap width positive when the padding takes up all of `maxWidth`.
    const double textMax = std::max(1.0, maxWidth - p.left - p.right);
    // The very tall rectangle leaves the height unbounded, so only the width decides where lines
    // break.
    const QRectF text = QFontMetricsF(look.font).boundingRect(
        QRectF(0, 0, textMax, 1 << 20), textFlags(look.textAlign), look.message);
    // Rounding up keeps a fractional text width from clipping the last glyph: text 93.2 wide with
    // 8 and 8 padding gives 94 + 16 = 110.
    const double width = std::ceil(text.width()) + p.left + p.right;
    const double height = std::max(look.minHeight, std::ceil(text.height()) + p.top + p.bottom);
    setSize({width, height});
    update();
}

QRectF TooltipBubble::textRect() const {
    const EdgeInsets& p = look_.padding;
    return QRectF(p.left, p.top, width() - p.left - p.right, height() - p.top - p.bottom);
}

void TooltipBubble::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    paintBoxDecoration(*painter, QRectF(0, 0, width(), height()), look_.box);
    painter->setFont(look_.font);
    painter->setPen(look_.textColor);
    painter->drawText(textRect(), textFlags(look_.textAlign), look_.message);
}

QPointF tooltipPosition(const QRectF& target, const QSizeF& size, const QSizeF& window,
                        double verticalOffset, bool preferBelow, const EdgeInsets& margin) {
    const double belowTop = target.center().y() + verticalOffset;
    const double aboveTop = target.center().y() - verticalOffset - size.height();
    const bool fitsBelow = belowTop + size.height() <= window.height() - margin.bottom;
    const bool fitsAbove = aboveTop >= margin.top;
    // With preferBelow, the bubble goes below unless only the space above fits; when neither fits
    // it still goes below. Without it, the bubble goes below only when it fits there and not
    // above; when neither fits it goes above.
    const bool below = preferBelow ? (fitsBelow || !fitsAbove) : !(fitsAbove || !fitsBelow);
    const double left = target.center().x() - size.width() / 2;
    const double maxLeft = window.width() - margin.right - size.width();
    // The horizontal clamp applies maxLeft first and the left margin last, so a bubble too wide
    // for the window sticks to the left margin. Example: window 300, no margin, width 100, target
    // centre x 280 gives left 230, clamped to 200. The vertical position is not clamped.
    return {std::max(margin.left, std::min(left, maxLeft)), below ? belowTop : aboveTop};
}
