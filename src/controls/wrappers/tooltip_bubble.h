#pragma once

#include <QFont>
#include <QQuickPaintedItem>

#include "style/decoration.h"
#include "style/geometry.h"

// Everything a shown tooltip draws, resolved against the theme.
struct TooltipLook {
    QString message;
    BoxDecoration box;
    EdgeInsets padding;
    double minHeight = 0;
    QFont font;
    QColor textColor;
    Qt::Alignment textAlign = Qt::AlignLeft;
    bool operator==(const TooltipLook&) const = default;
};

// The painted box of a shown tooltip with its message. It lives in the window's overlay (a
// child of the content item, above everything) and takes no input. Tooltips are few and
// short-lived, so it paints with QPainter.
class TooltipBubble final : public QQuickPaintedItem {
public:
    explicit TooltipBubble(QQuickItem* overlay);
    // Sizes the bubble for `look`, its message wrapped to at most `maxWidth`.
    void setLook(const TooltipLook& look, double maxWidth);
    const TooltipLook& look() const { return look_; }
    void paint(QPainter* painter) override;

private:
    QRectF textRect() const;

    TooltipLook look_;
};

// Where a bubble of `size` goes for a target at `target` (scene coordinates) in a window of
// `window` size: centred across the target, `verticalOffset` below the target's centre (or
// above when it does not fit below, or `preferBelow` is off and it fits above), and kept
// `margin` inside the window.
QPointF tooltipPosition(const QRectF& target, const QSizeF& size, const QSizeF& window,
                        double verticalOffset, bool preferBelow, const EdgeInsets& margin);
