/*
 * Paints a Material-style circular progress indicator. A value from 0 to 1 draws a determinate
 * arc; a negative value draws a spinning arc whose length grows and shrinks. A looping
 * QVariantAnimation from 0 to 1 drives the spin and repaints on every step. updateAnimation keeps
 * it running only while the item is running, indeterminate, visible and in a window. paint
 * converts fractions of a circle into QPainter's sixteenths of a degree, starting at twelve
 * o'clock and going clockwise.
 */
#include "widgets/circular_progress_item.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// One full cycle of the indeterminate spinner, as in Material's indicator.
constexpr int kCycleMs = 1333 * 4;
// One cycle is split into four strokes, each a grow-then-shrink of the arc.
constexpr int kStrokesPerCycle = 4;
// The spinning arc's length, as a fraction of the circle, stays between these two bounds.
constexpr qreal kMinSweep = 0.01;   // fraction of the circle
constexpr qreal kMaxSweep = 0.75;
constexpr int kSixteenthsPerDegree = 16;

}  // namespace

CircularProgressItem::CircularProgressItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    spin_.setStartValue(0.0);
    spin_.setEndValue(1.0);
    spin_.setDuration(kCycleMs);
    // A loop count of -1 repeats the cycle until the animation is stopped.
    spin_.setLoopCount(-1);
    connect(&spin_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void CircularProgressItem::setValue(qreal value) {
    if (qFuzzyCompare(value_, value)) {
        return;
    }
    value_ = value;
    // A change of sign switches between the determinate arc and the spinner, so the animation is
    // re-checked.
    updateAnimation();
    update();
    emit changed();
}

void CircularProgressItem::setStrokeWidth(qreal width) {
    strokeWidth_ = width;
    update();
    emit changed();
}

void CircularProgressItem::setColor(const QColor& color) {
    color_ = color;
    update();
    emit changed();
}

void CircularProgressItem::setTrackColor(const QColor& color) {
    trackColor_ = color;
    update();
    emit changed();
}

void CircularProgressItem::setRunning(bool running) {
    // Only starts or stops the animation; a stopped spinner keeps its last frame until something
    // else repaints.
    running_ = running;
    updateAnimation();
    emit changed();
}

void CircularProgressItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    // Hiding the item or taking it out of a window stops the spin. Showing it again restarts the
    // spin.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        updateAnimation();
    }
}

void CircularProgressItem::updateAnimation() {
    // All four conditions must hold, so an invisible or windowless spinner does not animate.
    const bool spin = running_ && value_ < 0 && isVisible() && window() != nullptr;
    if (spin && spin_.state() != QAbstractAnimation::Running) {
        spin_.start();
    } else if (!spin && spin_.state() == QAbstractAnimation::Running) {
        spin_.stop();
    }
}

void CircularProgressItem::paint(QPainter* painter) {
    // The pen is centred on the path, so insetting by half its width keeps the stroke inside the
    // item. For example, a 4 px stroke on a 48×48 item gives a 44×44 box from 2 to 46.
    const qreal inset = strokeWidth_ / 2;
    const QRectF box = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    // A stroke as wide as the item leaves nothing to draw.
    if (box.width() <= 0 || box.height() <= 0) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, strokeWidth_);
    pen.setCapStyle(Qt::SquareCap);

    qreal startFraction = 0;
    qreal sweepFraction = 0;
    if (value_ >= 0) {
        // Values above 1 draw a full circle. The track is drawn only when its color is not fully
        // transparent.
        sweepFraction = std::clamp(value_, 0.0, 1.0);
        if (trackColor_.alpha() > 0) {
            painter->setPen(QPen(trackColor_, strokeWidth_));
            painter->drawEllipse(box);
        }
    } else {
        // Within each stroke the head runs ahead in the first half and the tail catches up in
        // the second; the whole circle keeps turning.
        const qreal t = spin_.currentValue().toReal() * kStrokesPerCycle;
        // Example: an animation value of 0.3 gives t 1.2, stroke 1 and phase 0.2. Then head is
        // curve(0.4) = 0.256 and tail is 0, so the sweep is 0.01 + 0.74 × 0.256 ≈ 0.20.
        const qreal stroke = std::floor(t);
        const qreal phase = t - stroke;
        static const QEasingCurve curve(QEasingCurve::InOutCubic);
        const qreal head = curve.valueForProgress(std::min(1.0, phase * 2));
        const qreal tail = curve.valueForProgress(std::max(0.0, phase * 2 - 1));
        const qreal travel = kMaxSweep - kMinSweep;
        sweepFraction = kMinSweep + travel * (head - tail);
        // Each finished stroke advances the start by the full travel, so the next arc begins where
        // the last ended. phase × 0.5 adds a steady half turn per stroke. For the example above
        // the start is 0.74 + 0 + 0.1 = 0.84.
        startFraction = stroke * travel + travel * tail + phase * 0.5;
    }
    painter->setPen(pen);
    // QPainter puts 0 degrees at three o'clock and counts counter-clockwise. Subtracting from 90
    // degrees puts fraction 0 at the top, and the negative span draws clockwise. For example, a
    // sweep of 0.5 gives a span of −2880.
    const int start = static_cast<int>((90.0 - startFraction * 360.0) * kSixteenthsPerDegree);
    const int span = static_cast<int>(-sweepFraction * 360.0 * kSixteenthsPerDegree);
    painter->drawArc(box, start, span);
}
