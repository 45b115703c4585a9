/*
 * Paints the circular progress indicator and keeps its layout, geometry and animation in step with
 * the settings it is given. setSettings stores them, asks for a new layout only when
 * size-affecting fields change, and runs the looping animation only while no value is set. The
 * item's Qt geometry is the layout box grown by the stroke's overflow on each side, and paint
 * undoes that offset to find the box again.
 */
#include "controls/display/progress_ring_item.h"

#include <QPainter>
#include <algorithm>

ProgressRingItem::ProgressRingItem() {
    setAntialiasing(true);
}

void ProgressRingItem::setSettings(const ProgressRingSettings& settings) {
    if (settings == settings_) {
        return;
    }
    // Only these fields change the size or the reach past the box; a color or cap change just
    // repaints.
    const bool layout = settings.sizeConstraints != settings_.sizeConstraints ||
                        settings.padding != settings_.padding ||
                        settings.look.strokeWidth != settings_.look.strokeWidth ||
                        settings.strokeAlign != settings_.strokeAlign;
    settings_ = settings;
    if (layout) {
        markNeedsLayout();
    }
    animation_.update(*this, !settings_.value);
    update();
}

double ProgressRingItem::overflow() const {
    // Half the stroke for a centred stroke, all of it outside, none inside: a stroke of 4 gives 2
    // at align 0, 4 at align 1 and 0 at align -1.
    return std::max(0.0, settings_.look.strokeWidth / 2 * (1 + settings_.strokeAlign));
}

QSizeF ProgressRingItem::performLayout(const BoxConstraints& constraints) {
    return settings_.sizeConstraints.enforce(constraints).smallest();
}

double ProgressRingItem::computeMinIntrinsicWidth(double) const {
    return settings_.sizeConstraints.minWidth;
}

double ProgressRingItem::computeMaxIntrinsicWidth(double) const {
    return settings_.sizeConstraints.minWidth;
}

double ProgressRingItem::computeMinIntrinsicHeight(double) const {
    return settings_.sizeConstraints.minHeight;
}

double ProgressRingItem::computeMaxIntrinsicHeight(double) const {
    return settings_.sizeConstraints.minHeight;
}

void ProgressRingItem::applyGeometry() {
    const double reach = overflow();
    QQuickItem::setPosition(LayoutBox::offset() - QPointF(reach, reach));
    QQuickItem::setSize(LayoutBox::size() + QSizeF(2 * reach, 2 * reach));
    update();
}

void ProgressRingItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        animation_.update(*this, !settings_.value);
    }
}

void ProgressRingItem::paint(QPainter* painter) {
    const double reach = overflow();
    const QRectF inner =
        QRectF(QPointF(reach, reach), LayoutBox::size()).marginsRemoved(settings_.padding);
    // The circle the stroke is centred on, moved in (or out) by the stroke's alignment.
    const double inset = -settings_.strokeAlign * settings_.look.strokeWidth / 2;
    const QRectF arcBox = inner.adjusted(inset, inset, -inset, -inset);
    paintCircularProgress(*painter, settings_.look, arcBox, settings_.value.value_or(-1),
                          animation_.phase());
}
