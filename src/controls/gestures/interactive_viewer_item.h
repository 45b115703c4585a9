#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "animation/implicit_animator.h"
#include "controls/gestures/pointer_event_data.h"
#include "controls/gestures/pointer_gestures.h"
#include "controls/gestures/scale_tracker.h"
#include "controls/gestures/view_transform.h"
#include "controls/gestures/velocity_tracker.h"
#include "controls/gestures/mouse_watching_item.h"
#include "items/layout_item.h"
#include "layout/alignment.h"
#include "layout/constrained_box.h"

class QMouseEvent;
class QWheelEvent;
class QNativeGestureEvent;
class QTouchEvent;

struct ViewerSettings {
    bool panEnabled = true;
    bool scaleEnabled = true;
    bool trackpadScrollCausesScale = false;
    // The content is laid out within the viewer's constraints; else without limits.
    bool constrained = true;
    double minScale = 0.8;
    double maxScale = 2.5;
    // How fast a pan's fling slows down: the share of its speed it keeps each second.
    double frictionCoefficient = 0.0000135;
    // Wheel pixels per e-fold of zoom.
    double scaleFactor = 200;
    bool clip = true;
    // The origin of the transformation in the content; none: its top left.
    std::optional<Alignment> alignment;
    EdgeInsets boundaryMargin;
    int updateIntervalMs = 200;
    // A disabled viewer still moves, but reports nothing.
    bool reports = true;
    bool operator==(const ViewerSettings&) const = default;
};

// Content that the user pans (a drag with the left button or a finger, a two-finger touchpad
// scroll) and zooms (the wheel, a pinch on a touch screen or a touchpad, or a touchpad scroll
// with `trackpadScrollCausesScale`),
// within the scale limits and the boundary; the server moves it with the transformation
// methods. A pan let go with speed glides on and slows down.
//
// Interactions report their start, their updates (at most one per update interval, on the
// events' time stamps) and their end through the sink ("interaction_start", ...).
class InteractiveViewerItem final : public MouseWatchingItem<LayoutBox> {
public:
    static constexpr double kSlop = 2;

    InteractiveViewerItem();
    ~InteractiveViewerItem() override;

    void setSettings(const ViewerSettings& settings, GestureSink sink);
    ItemNode contentBox() const;

    const ViewTransform& transform() const { return transform_; }
    // Sets the transformation as is (the methods: no limits apply).
    void setTransform(const ViewTransform& transform);
    // Animates to the identity over `durationMs` (0: at once).
    void reset(int durationMs);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    bool event(QEvent* event) override;

private:
    bool onMouse(const QMouseEvent& event) override;
    void applyTransform();
    // The user's change: limited to the scale range and the boundary.
    void moveTo(ViewTransform transform);
    void zoomAbout(QPointF local, double factor);
    ScaleSample sampleAt(QPointF local, int pointers) const;
    void start(const ScaleSample& sample);
    void reportUpdate(const ScaleSample& sample, qint64 timestamp);
    void end(int pointers, double scaleVelocity);
    void glide();
    void endTouch();
    QPointF origin() const;

    ViewerSettings settings_;
    GestureSink sink_;
    std::unique_ptr<LayoutItem<ConstrainedBox>> content_;
    ViewTransform transform_;
    QSizeF contentSize_;
    // The drag of a pan: where the pointer went down, and the last place.
    std::optional<QPointF> press_;
    QPointF last_;
    bool panning_ = false;
    VelocityTracker velocity_;
    // A wheel or pinch interaction going on; it ends once the events stop.
    QTimer wheelEnd_;
    bool wheeling_ = false;
    double gestureScale_ = 1;
    ThrottledPosition updates_;
    // Fingers on a touch screen: one pans, more pan and pinch.
    ScaleTracker touch_;
    double touchScale_ = 1;
    // The glide after a pan, and the animated reset.
    ImplicitAnimator motion_;
    QPointF glideVelocity_;
    ViewTransform animatedFrom_;
    ViewTransform animatedTo_;
};
