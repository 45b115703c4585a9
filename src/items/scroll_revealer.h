#pragma once

#include <QPointF>
#include <QRectF>

class ScrollPosition;

// A scroll view that can bring part of its content into view: the viewport of a scrolling
// column and a list alike, so that a request for a keyed control scrolls every view around it.
class ScrollRevealer {
public:
    virtual ~ScrollRevealer() = default;
    virtual ScrollPosition& scrollPosition() = 0;
    // The offset that brings `rect` (in the view's coordinates) to the view's start, as far as
    // the extent allows.
    virtual double offsetToReveal(const QRectF& rect) const = 0;
    // How the content moves on screen when the offset grows by `delta`.
    virtual QPointF contentShift(double delta) const = 0;
};
