#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <optional>

#include "controls/gestures/gesture_settings.h"
#include "controls/gestures/multi_touch_gesture_recognizer.h"
#include "controls/gestures/pointer_gestures.h"
#include "controls/gestures/scale_tracker.h"
#include "items/layout_item.h"
#include "layout/constrained_box.h"

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;
class QNativeGestureEvent;

// Watches the pointer over its content and reports the gestures asked for, without taking
// anything from the content: a button inside still gets its clicks. It sees what goes to its
// children through the child event filter, and what they leave through its own handlers; an
// event seen both ways counts once. Hovering follows the window's pointer. Mouse, touch screens,
// touchpads (pinches and two-finger scrolls) and styluses all feed the same recognisers.
class GestureDetectorItem final : public LayoutItem<ConstrainedBox> {
public:
    static constexpr int kMultiLongPressMs = 1000;

    GestureDetectorItem();

    void setSettings(const GestureSettings& settings, GestureSink sink);
    void setCursorShape(std::optional<Qt::CursorShape> shape);

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Feeds an event to the recognisers once, whichever way it arrived.
    void observe(QEvent* event);
    bool seenBefore(const QEvent* event);
    void onMouse(const QMouseEvent& event);
    void onTouch(const QTouchEvent& event);
    // Where the pointer is over the window, or none when it left the window.
    void onPointerAt(const QMouseEvent* event);
    void watchWindow(QQuickWindow* window);
    void onWheel(const QWheelEvent& event);
    void onNativeGesture(const QNativeGestureEvent& event);
    void onMultiTap(bool multi);
    void startPinch(const std::vector<ScaleTracker::Point>& points);
    void sendScaleUpdate(const ScaleSample& sample, QPointF focalDelta);
    void endPinch();
    void updateInputs();
    PointerSample sampleOf(const QPointerEvent& event, QPointF scenePosition) const;
    std::vector<ScaleTracker::Point> touchPoints(const QTouchEvent& event) const;
    void send(const QString& name, const QString& data = {});

    GestureSettings settings_;
    GestureSink sink_;
    PointerGestures pointer_;
    MultiTouchGestureRecognizer multiTouch_;
    QTimer multiLongPress_;
    // A pinch of two or more fingers, a touchpad's pinch, or a touchpad scroll that zooms.
    ScaleTracker pinch_;
    double trackpadScroll_ = 0;
    // Hovering is followed on the window's own pointer moves: a content that takes hover
    // events itself (a button) would otherwise keep them from the detector.
    QPointer<QQuickWindow> watched_;
    ThrottledPosition hover_;
    bool hovered_ = false;
    // The touch sequence going on: mouse events Qt makes from it are not counted again.
    bool touching_ = false;
    int primaryTouch_ = -1;

    struct Seen {
        QEvent::Type type = QEvent::None;
        quint64 timestamp = 0;
        QPointF position;
        const QEvent* event = nullptr;
        bool operator==(const Seen&) const = default;
    };
    Seen lastSeen_;
};
