#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "controls/gestures/gesture_settings.h"
#include "controls/gestures/pointer_event_data.h"
#include "controls/gestures/scale_tracker.h"
#include "controls/gestures/velocity_tracker.h"

// Sends one event of the detector: its name and its data text ("" for none).
using GestureSink = std::function<void(const QString& name, const QString& data)>;

// The gestures of one pointer at a time: taps, secondary taps, long presses, double taps, and
// the drags (horizontal, vertical, free pan, or a one-pointer scale) that start once the
// pointer moves past the slop. A drag ends the tap and the long press; a long press ends the
// tap. Drag updates are throttled by the drag interval, measured on the events' time stamps.
class PointerGestures {
public:
    static constexpr int kLongPressMs = 500;
    static constexpr int kDoubleTapMs = 300;
    static constexpr double kDoubleTapSlop = 100;
    // How far a finger, or a mouse, moves before a press becomes a drag.
    static constexpr double kTouchSlop = 18;
    static constexpr double kMouseSlop = 2;

    explicit PointerGestures(GestureSink sink);

    void setSettings(const GestureSettings& settings) { settings_ = settings; }
    // Whether any of the gestures of this recogniser is asked for.
    bool isWanted() const;

    void press(Qt::MouseButton button, const PointerSample& sample);
    void move(const PointerSample& sample);
    void release(const PointerSample& sample);
    // The pointer went away without a release (another item took it, a second finger began a
    // pinch): a running drag ends without velocity, a pending tap is dropped.
    void cancel();
    bool isTracking() const { return tracking_; }

private:
    enum class Drag { none, horizontal, vertical, pan, scale };

    void onLongPress();
    void maybeStartDrag(const PointerSample& sample);
    void startDrag(Drag drag);
    void updateDrag(const PointerSample& sample);
    void endDrag(QPointF velocity);
    QString prefix(const char* event) const;
    void send(const char* event, const QString& data = {});
    bool wants(const char* event) const { return settings_.wants(QLatin1String(event)); }
    bool wantsAxis(Drag drag) const;

    GestureSink sink_;
    GestureSettings settings_;
    QTimer longPressTimer_;

    bool tracking_ = false;
    bool secondary_ = false;
    bool tapAlive_ = false;
    bool longPressed_ = false;
    bool secondTap_ = false;
    Drag drag_ = Drag::none;
    PointerSample start_;
    PointerSample last_;
    VelocityTracker velocity_;
    ThrottledPosition horizontal_;
    ThrottledPosition vertical_;
    ThrottledPosition pan_;
    ScaleTracker scale_;
    // The last primary tap, for the double tap.
    std::optional<PointerSample> lastTapUp_;
};
