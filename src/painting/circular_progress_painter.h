#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

struct CircularProgressLook {
    QColor color = QColor(0x67, 0x50, 0xa4);
    // Transparent: no track.
    QColor trackColor = Qt::transparent;
    double strokeWidth = 4;
    Qt::PenCapStyle cap = Qt::SquareCap;
    // Space between the indicator's ends and the track; none leaves the track whole under it.
    double trackGap = 0;
    bool operator==(const CircularProgressLook&) const = default;
};

// The determinate cycle of Material's circular indicator lasts this long (ms).
inline constexpr int kCircularProgressCycleMs = 1333 * 4;

// Paints the ring on the circle through the middle of `arcBox`'s stroke: the arc for a value in
// [0, 1] from the top, clockwise, or for a negative value the indeterminate spinner at `phase`
// (0..1 of one cycle of kCircularProgressCycleMs).
void paintCircularProgress(QPainter& painter, const CircularProgressLook& look, QRectF arcBox,
                           double value, double phase);
