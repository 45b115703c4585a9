/*
 * Paints a circular progress arc in the item and drives its spin animation. The spin is on only
 * while `running` is set and the value is negative. updateAnimation reruns on changes to the
 * value, to running, and to the item's visibility or window.
 */
#include "items/circular_progress_item.h"

#include <QPainter>

CircularProgressItem::CircularProgressItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void CircularProgressItem::setValue(qreal value) {
    if (qFuzzyCompare(value_, value)) {
        return;
    }
    value_ = value;
    updateAnimation();
    update();
    // Unlike setValue, the other setters repaint and emit changed even when the new value equals
    // the old one.
    emit changed();
}

void CircularProgressItem::setStrokeWidth(qreal width) {
    look_.strokeWidth = width;
    update();
    emit changed();
}

void CircularProgressItem::setColor(const QColor& color) {
    look_.color = color;
    update();
    emit changed();
}

void CircularProgressItem::setTrackColor(const QColor& color) {
    look_.trackColor = color;
    update();
    emit changed();
}

void CircularProgressItem::setRunning(bool running) {
    running_ = running;
    updateAnimation();
    emit changed();
}

void CircularProgressItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        updateAnimation();
    }
}

void CircularProgressItem::updateAnimation() {
    // A value of 0.5 stops the spin even while running; only a negative value keeps it going.
    spin_.update(*this, running_ && value_ < 0);
}

void CircularProgressItem::paint(QPainter* painter) {
    // Insetting by half the stroke puts the stroke's outer edge on the item's edge. A stroke of 4
    // shrinks the rectangle by 2 on each side.
    const qreal inset = look_.strokeWidth / 2;
    paintCircularProgress(*painter, look_,
                          QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset),
                          value_, spin_.phase());
}
