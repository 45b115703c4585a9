#include "painting/circular_progress_painter.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kStrokesPerCycle = 4;
constexpr double kMinSweep = 0.01;  // fraction of the circle
constexpr double kMaxSweep = 0.75;
constexpr int kSixteenthsPerDegree = 16;
constexpr double kTopDegrees = 90;

// Qt counts angles counter-clockwise from three o'clock in sixteenths of a degree; the ring
// counts fractions of the circle clockwise from the top.
void drawArc(QPainter& painter, QRectF box, double startFraction, double sweepFraction) {
    const int start = int(std::lround((kTopDegrees - startFraction * 360) * kSixteenthsPerDegree));
    const int span = int(std::lround(-sweepFraction * 360 * kSixteenthsPerDegree));
    painter.drawArc(box, start, span);
}

}  // namespace

void paintCircularProgress(QPainter& painter, const CircularProgressLook& look, QRectF arcBox,
                           double value, double phase) {
    if (arcBox.width() <= 0 || arcBox.height() <= 0) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(look.color, look.strokeWidth);
    pen.setCapStyle(look.cap);

    if (value >= 0) {
        const double sweep = std::clamp(value, 0.0, 1.0);
        if (look.trackColor.alpha() > 0) {
            QPen track(look.trackColor, look.strokeWidth);
            track.setCapStyle(look.cap);
            painter.setPen(track);
            if (look.trackGap > 0) {
                // The gap, plus the caps' reach past the ends, as a fraction of the circle.
                const double radius = std::min(arcBox.width(), arcBox.height()) / 2;
                const double reach = look.cap == Qt::FlatCap ? 0 : look.strokeWidth;
                const double gap = (look.trackGap + reach) / (2 * std::numbers::pi * radius);
                const double trackSweep = 1 - sweep - 2 * gap;
                if (trackSweep > 0) {
                    drawArc(painter, arcBox, sweep + gap, trackSweep);
                }
            } else {
                painter.drawEllipse(arcBox);
            }
        }
        if (sweep > 0) {
            painter.setPen(pen);
            drawArc(painter, arcBox, 0, sweep);
        }
        return;
    }
    // Within each stroke the head runs ahead in the first half and the tail catches up in the
    // second; the whole circle keeps turning.
    const double t = phase * kStrokesPerCycle;
    const double stroke = std::floor(t);
    const double strokePhase = t - stroke;
    static const QEasingCurve curve(QEasingCurve::InOutCubic);
    const double head = curve.valueForProgress(std::min(1.0, strokePhase * 2));
    const double tail = curve.valueForProgress(std::max(0.0, strokePhase * 2 - 1));
    const double travel = kMaxSweep - kMinSweep;
    painter.setPen(pen);
    drawArc(painter, arcBox, stroke * travel + travel * tail + strokePhase * 0.5,
            kMinSweep + travel * (head - tail));
}
