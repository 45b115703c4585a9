#pragma once

#include <QPointF>
#include <QString>
#include <optional>

// The data texts of the gesture detector's events, as the server reads them. Positions are
// local to the detector ("lx", "ly") and in the window ("gx", "gy"); times are the input
// event's time stamp in whole milliseconds.

// Where and when one pointer was, and what kind of device it is ("mouse", "touch", ...; none
// when unknown).
struct PointerSample {
    std::optional<QString> kind;
    QPointF local;
    QPointF global;
    qint64 timestamp = 0;
};

// The focal point of the pointers of a scale gesture, and their spread.
struct ScaleSample {
    QPointF focal;       // in the window
    QPointF localFocal;  // local to the detector
    int pointerCount = 1;
    double scale = 1;
    double horizontalScale = 1;
    double verticalScale = 1;
    double rotation = 0;  // radians
};

// ("tap_down" and "long_press_start" are the shared tapDownEventData and tapEventData.)

// "long_press_end": positions and the pointer's velocity at the release.
QString longPressEndData(const PointerSample& sample, QPointF velocity);

// "horizontal_drag_start", "vertical_drag_start", "pan_start".
QString dragStartData(const PointerSample& sample);
// "…_update": the change since the last reported update, the recogniser's own step along the
// drag's axis (none for a free pan), and where the pointer is.
QString dragUpdateData(QPointF delta, std::optional<double> primaryDelta,
                       const PointerSample& sample);
// "…_end": the velocity along the axis (none for a free pan) and in both directions.
QString dragEndData(std::optional<double> primaryVelocity, QPointF velocity);

QString scaleStartData(const ScaleSample& sample);
// `focalDelta`: how far the focal point moved since the previous update.
QString scaleUpdateData(const ScaleSample& sample, QPointF focalDelta);
QString scaleEndData(int pointerCount, QPointF velocity);

// "hover": the change of the local position since the last reported hover.
QString hoverData(const PointerSample& sample, QPointF delta);
// "enter" and "exit".
QString enterExitData(const PointerSample& sample);
// "scroll": positions and the scroll delta in pixels (positive down and right).
QString scrollData(const PointerSample& sample, QPointF scrollDelta);

// The last reported update of one kind (a drag axis, the pan, the hover), and the rule that
// lets the next one through: more than `interval` milliseconds after the last one.
class ThrottledPosition {
public:
    // Where the next delta is measured from; the time of the last report stays.
    void restartAt(QPointF position) { last_ = position; }
    // The change since the last report when the update may be sent (and then it becomes the
    // last report); none when it comes too soon, and nothing changes.
    std::optional<QPointF> pass(qint64 now, QPointF position, int intervalMs);

private:
    std::optional<qint64> lastTime_;
    QPointF last_;
};
