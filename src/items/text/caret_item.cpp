/*
 * Draws the text cursor as one colored rectangle and blinks it with a timer the item owns. Each
 * setter asks for a repaint only when its value changes. setShown starts or stops the timer, each
 * tick flips the lit phase, and updatePaintNode drops the node while the caret is unlit or
 * transparent, or has no window.
 */
#include "items/text/caret_item.h"

#include <QQuickWindow>

#include "painting/rounded_rect_geometry.h"

CaretItem::CaretItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setVisible(false);
}

void CaretItem::setColor(const QColor& color) {
    if (color != color_) {
        color_ = color;
        update();
    }
}

void CaretItem::setCaretWidth(double width) {
    if (width != width_) {
        width_ = width;
        update();
    }
}

void CaretItem::setFixedHeight(std::optional<double> height) {
    if (height != fixedHeight_) {
        fixedHeight_ = height;
        update();
    }
}

void CaretItem::setShown(bool shown) {
    shown_ = shown;
    // Showing relights the caret, so a caret that moves starts its blink lit.
    lit_ = true;
    setVisible(shown);
    if (shown) {
        blink_.start(kBlinkMs, this);
    } else {
        blink_.stop();
    }
    update();
}

void CaretItem::timerEvent(QTimerEvent* event) {
    // Other timers go to the base class; each blink tick flips the phase, on for 500 ms and off
    // for 500 ms.
    if (event->timerId() != blink_.timerId()) {
        QQuickItem::timerEvent(event);
        return;
    }
    lit_ = !lit_;
    update();
}

void CaretItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode* CaretItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!isLit() || color_.alpha() == 0 || window() == nullptr) {
        delete old;
        return nullptr;
    }
    const double lineHeight = height();
    const double caretHeight = fixedHeight_.value_or(lineHeight);
    return colorRectNode(old, QRectF(0, (lineHeight - caretHeight) / 2, width_, caretHeight),
                         color_);
}
