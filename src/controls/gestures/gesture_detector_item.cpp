/*
 * Watches pointer input on the item and its children without taking it from them, and turns it
 * into named gesture events sent through the sink. Mouse and single-touch input go to pointer_.
 * Extra fingers, trackpad scrolls and native pinches drive pinch_ for scale events. multiTouch_
 * and a timer give the multi-touch events, and a window event filter gives hover, enter and exit.
 * Each input path goes through observe, which drops an event seen twice. Which buttons and touches
 * are accepted, and whether the window is watched, is set only by setSettings.
 */
#include "controls/gestures/gesture_detector_item.h"

#include <QCursor>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QtMath>
#include <cmath>

#include "controls/core/event_data.h"
#include "controls/gestures/pointer_event_data.h"
#include "items/scroll_input.h"

namespace {

// A touchpad scroll that zooms: 200 pixels of scrolling change the scale by a factor of e.
constexpr double kScrollPixelsPerScaleE = 200;

bool isTouch(QEvent::Type type) {
    return type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd ||
           type == QEvent::TouchCancel;
}

}  // namespace

// pointer_ reports through send, so its events reach the same sink. Filtering child mouse events
// lets the detector see the events the content takes.
GestureDetectorItem::GestureDetectorItem()
    : pointer_([this](const QString& name, const QString& data) { send(name, data); }) {
    setFiltersChildMouseEvents(true);
    multiTouch_.setOnMultiTap([this](bool multi) { onMultiTap(multi); });
    // Fires once, kMultiLongPressMs after onMultiTap starts it.
    multiLongPress_.setSingleShot(true);
    multiLongPress_.setInterval(kMultiLongPressMs);
    QObject::connect(&multiLongPress_, &QTimer::timeout,
                     [this] { send(QStringLiteral("multi_long_press")); });
}

// Applies the settings to each tracker, stops a pending multi-long-press that is no longer wanted,
// then recomputes the accepted inputs.
void GestureDetectorItem::setSettings(const GestureSettings& settings, GestureSink sink) {
    settings_ = settings;
    sink_ = std::move(sink);
    pointer_.setSettings(settings_);
    multiTouch_.setMinNumberOfTouches(settings_.multiTapTouches);
    if (!settings_.wants(QStringLiteral("multi_long_press"))) {
        multiLongPress_.stop();
    }
    updateInputs();
}

void GestureDetectorItem::setCursorShape(std::optional<Qt::CursorShape> shape) {
    if (shape) {
        setCursor(QCursor(*shape));
    } else {
        unsetCursor();
    }
}

// Mouse buttons are taken only if pointer_ wants some event; touches are also taken for scale or
// multi-touch events. The window is watched again because hover wishes may have changed, and a
// gesture in progress is cancelled once pointer events are no longer wanted.
void GestureDetectorItem::updateInputs() {
    const bool pointer = pointer_.isWanted();
    const bool scale = settings_.wantsAny({"scale_start", "scale_update", "scale_end"});
    const bool multi = settings_.wantsAny({"multi_tap", "multi_long_press"});
    setAcceptedMouseButtons(pointer ? Qt::LeftButton | Qt::RightButton : Qt::NoButton);
    setAcceptTouchEvents(pointer || scale || multi);
    watchWindow(window());
    if (!pointer) {
        pointer_.cancel();
    }
}

void GestureDetectorItem::send(const QString& name, const QString& data) {
    if (sink_) {
        sink_(name, data);
    }
}

// Each sample carries the position mapped into this item and the scene one.
PointerSample GestureDetectorItem::sampleOf(const QPointerEvent& event,
                                            QPointF scenePosition) const {
    return {pointerKindName(event), mapFromScene(scenePosition), scenePosition,
            qint64(event.timestamp())};
}

// Events the content takes pass the filter on their way; events it leaves come here. An event
// may come both ways (the filter runs for each candidate the window tries), so each is looked
// at once.
bool GestureDetectorItem::childMouseEventFilter(QQuickItem* /*item*/, QEvent* event) {
    observe(event);
    // false leaves the event to the child.
    return false;
}

bool GestureDetectorItem::event(QEvent* event) {
    // Accepted only when a scale event is wanted, so otherwise the gesture travels on to other
    // items.
    if (event->type() == QEvent::NativeGesture) {
        observe(event);
        const bool scale = settings_.wantsAny({"scale_start", "scale_update", "scale_end"});
        event->setAccepted(scale);
        return scale;
    }
    return LayoutItem<ConstrainedBox>::event(event);
}

void GestureDetectorItem::mousePressEvent(QMouseEvent* event) {
    observe(event);
    // Accepting the press lets this item receive the move and release when no child took them.
    event->accept();
}

void GestureDetectorItem::mouseMoveEvent(QMouseEvent* event) {
    observe(event);
}

void GestureDetectorItem::mouseReleaseEvent(QMouseEvent* event) {
    observe(event);
}

// While a touch is followed, losing its mouse copy must not end the touch's gesture.
void GestureDetectorItem::mouseUngrabEvent() {
    if (!touching_) {
        pointer_.cancel();
    }
}

void GestureDetectorItem::touchEvent(QTouchEvent* event) {
    observe(event);
    event->accept();
}

// Ends any touch gesture: the tracker is cancelled, and an open pinch ends with scale_end.
void GestureDetectorItem::touchUngrabEvent() {
    touching_ = false;
    pointer_.cancel();
    if (pinch_.isActive()) {
        endPinch();
    }
}

void GestureDetectorItem::wheelEvent(QWheelEvent* event) {
    observe(event);
    // Outer scroll views still scroll, unless the touchpad zooms here.
    event->setAccepted(pinch_.isActive());
}

// Compares the type, timestamp and first point's scene position with the last event looked at, so
// the same event arriving through the filter and then directly is dropped. Only the last event is
// kept. Events without pointers compare by type alone.
bool GestureDetectorItem::seenBefore(const QEvent* event) {
    Seen seen{event->type(), 0, {}, nullptr};
    if (event->isPointerEvent()) {
        const auto* pointer = static_cast<const QPointerEvent*>(event);
        seen.timestamp = pointer->timestamp();
        if (pointer->pointCount() > 0) {
            seen.position = pointer->points().front().scenePosition();
        }
    }
    if (seen == lastSeen_) {
        return true;
    }
    lastSeen_ = seen;
    return false;
}

void GestureDetectorItem::observe(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (!seenBefore(event)) {
                onMouse(*static_cast<QMouseEvent*>(event));
            }
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            if (!seenBefore(event)) {
                onTouch(*static_cast<QTouchEvent*>(event));
            }
            break;
        case QEvent::Wheel:
            if (!seenBefore(event)) {
                onWheel(*static_cast<QWheelEvent*>(event));
            }
            break;
        case QEvent::NativeGesture:
            // Only ever comes to the detector itself.
            onNativeGesture(*static_cast<QNativeGestureEvent*>(event));
            break;
        default:
            break;
    }
}

void GestureDetectorItem::onMouse(const QMouseEvent& event) {
    // Qt's mouse copy of a touch we follow already.
    if (touching_ && event.source() != Qt::MouseEventNotSynthesized) {
        return;
    }
    const PointerSample sample = sampleOf(event, event.scenePosition());
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A double-click counts as a press of its button.
            pointer_.press(event.button(), sample);
            break;
        case QEvent::MouseMove:
            pointer_.move(sample);
            break;
        case QEvent::MouseButtonRelease:
            pointer_.release(sample);
            break;
        default:
            break;
    }
}

// Gives only the points still down, both mapped locally and in scene coordinates.
std::vector<ScaleTracker::Point> GestureDetectorItem::touchPoints(const QTouchEvent& event) const {
    std::vector<ScaleTracker::Point> points;
    for (const QEventPoint& point : event.points()) {
        if (point.state() != QEventPoint::Released) {
            points.push_back({mapFromScene(point.scenePosition()), point.scenePosition()});
        }
    }
    return points;
}

// The first finger down becomes the primary and drives pointer_ as a left button; later fingers
// only count for multi-touch and the pinch. After the per-point pass, the fingers still down
// decide the pinch: two or more start or update it, and fewer end it.
void GestureDetectorItem::onTouch(const QTouchEvent& event) {
    const bool multi = settings_.wantsAny({"multi_tap", "multi_long_press"});
    const bool scale = settings_.wantsAny({"scale_start", "scale_update", "scale_end"});
    for (const QEventPoint& point : event.points()) {
        const PointerSample sample = sampleOf(event, point.scenePosition());
        const bool primary = point.id() == primaryTouch_;
        switch (point.state()) {
            case QEventPoint::Pressed:
                if (!touching_) {
                    touching_ = true;
                    primaryTouch_ = point.id();
                    pointer_.press(Qt::LeftButton, sample);
                }
                if (multi) {
                    multiTouch_.addTouch();
                }
                break;
            case QEventPoint::Updated:
                // During a pinch the primary finger's moves and release skip pointer_, which was
                // cancelled when the pinch began.
                if (primary && !pinch_.isActive()) {
                    pointer_.move(sample);
                }
                break;
            case QEventPoint::Released:
                if (multi) {
                    multiTouch_.onRemoveTouch();
                }
                if (primary && !pinch_.isActive()) {
                    pointer_.release(sample);
                }
                break;
            default:
                break;
        }
    }
    // A cancel ends everything by the same path as losing the touch grab.
    if (event.type() == QEvent::TouchCancel) {
        touchUngrabEvent();
        return;
    }
    const std::vector<ScaleTracker::Point> down = touchPoints(event);
    // Example: with one finger down, a second lands, so down holds 2 points, pointer_ is cancelled
    // and the pinch starts. When one finger lifts, down holds 1 and the pinch ends with scale_end.
    if (scale && settings_.allows(pointerKindName(event))) {
        if (down.size() >= 2 && !pinch_.isActive()) {
            // A second finger turns the one-finger gesture into a pinch.
            pointer_.cancel();
            startPinch(down);
        } else if (pinch_.isActive() && down.size() >= 2) {
            QPointF focalDelta;
            const ScaleSample sample = pinch_.update(down, &focalDelta);
            sendScaleUpdate(sample, focalDelta);
        } else if (pinch_.isActive()) {
            endPinch();
        }
    }
    // With no finger down, the next press starts a new primary.
    if (down.empty()) {
        touching_ = false;
        primaryTouch_ = -1;
    }
}

void GestureDetectorItem::itemChange(ItemChange change, const ItemChangeData& value) {
    // When the item changes window, the hover filter follows it.
    if (change == ItemSceneChange) {
        watchWindow(value.window);
    }
    LayoutItem<ConstrainedBox>::itemChange(change, value);
}

// The window is watched only when hover, enter or exit is wanted. Any change resets hovered_, so
// the next move inside sends enter.
void GestureDetectorItem::watchWindow(QQuickWindow* window) {
    const bool hover = settings_.wantsAny({"hover", "enter", "exit"});
    QQuickWindow* wanted = hover ? window : nullptr;
    if (watched_ == wanted) {
        return;
    }
    if (watched_) {
        watched_->removeEventFilter(this);
    }
    watched_ = wanted;
    hovered_ = false;
    if (watched_) {
        watched_->installEventFilter(this);
    }
}

// Watching the whole window shows moves even when children take them; false takes nothing from the
// window.
bool GestureDetectorItem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_.data()) {
        if (event->type() == QEvent::MouseMove) {
            onPointerAt(static_cast<const QMouseEvent*>(event));
        } else if (event->type() == QEvent::Leave) {
            // Leaving the window counts as leaving the item.
            onPointerAt(nullptr);
        }
    }
    return false;
}

// Crossing into the visible item sends enter and crossing out sends exit. A buttonless move inside
// sends hover only when hover_.pass returns a delta for the hover interval.
void GestureDetectorItem::onPointerAt(const QMouseEvent* event) {
    const bool inside =
        event != nullptr && isVisible() && contains(mapFromScene(event->scenePosition()));
    if (!inside) {
        if (hovered_) {
            hovered_ = false;
            if (settings_.wants(QStringLiteral("exit"))) {
                // When the pointer left the window there is no event, so exit carries a default
                // sample.
                PointerSample sample;
                if (event != nullptr) {
                    sample = sampleOf(*event, event->scenePosition());
                }
                send(QStringLiteral("exit"), enterExitData(sample));
            }
        }
        return;
    }
    const PointerSample sample = sampleOf(*event, event->scenePosition());
    if (!hovered_) {
        hovered_ = true;
        // The first hover's delta runs from here, whether or not the entry is reported.
        hover_.restartAt(sample.local);
        if (settings_.wants(QStringLiteral("enter"))) {
            send(QStringLiteral("enter"), enterExitData(sample));
        }
        // The entering move itself sends no hover.
        return;
    }
    // A move with a button held is a drag, not a hover.
    if (!settings_.wants(QStringLiteral("hover")) || event->buttons() != Qt::NoButton) {
        return;
    }
    if (const std::optional<QPointF> delta =
            hover_.pass(sample.timestamp, sample.local, settings_.hoverIntervalMs)) {
        send(QStringLiteral("hover"), hoverData(sample, *delta));
    }
}

void GestureDetectorItem::onWheel(const QWheelEvent& event) {
    const PointerSample sample = sampleOf(event, event.scenePosition());
    // Scrolling down, as the content would move: positive.
    // (Adding zero turns a negated zero into a plain one.)
    const double down = -ScrollInput::wheelDelta(event, Axis::Vertical, true) + 0.0;
    const bool touchpad = event.pointingDevice() != nullptr &&
                          event.pointingDevice()->type() == QInputDevice::DeviceType::TouchPad;
    // A touchpad scroll becomes a pinch only when trackpad scaling is on, a scale event is wanted
    // and the kind is allowed; otherwise it is a scroll event if one is wanted.
    if (settings_.trackpadScrollCausesScale && touchpad &&
        settings_.wantsAny({"scale_start", "scale_update", "scale_end"}) &&
        settings_.allows(sample.kind)) {
        if (!pinch_.isActive()) {
            startPinch({{sample.local, sample.global}});
        }
        // The end phase ends the pinch without a last update.
        if (event.phase() == Qt::ScrollEnd) {
            endPinch();
            return;
        }
        QPointF focalDelta;
        const ScaleSample scaled =
            pinch_.updateBy(std::exp(-down / kScrollPixelsPerScaleE), 0, &focalDelta);
        sendScaleUpdate(scaled, focalDelta);
        return;
    }
    if (settings_.wants(QStringLiteral("scroll"))) {
        const double across = -ScrollInput::wheelDelta(event, Axis::Horizontal, true) + 0.0;
        send(QStringLiteral("scroll"), scrollData(sample, {across, down}));
    }
}

void GestureDetectorItem::onNativeGesture(const QNativeGestureEvent& event) {
    if (!settings_.wantsAny({"scale_start", "scale_update", "scale_end"}) ||
        !settings_.allows(QStringLiteral("trackpad"))) {
        return;
    }
    const QPointF scene = event.scenePosition();
    // At least two fingers, even when the platform reports fewer.
    const int fingers = std::max(2, event.fingerCount());
    const auto startIfNeeded = [&] {
        if (pinch_.isActive()) {
            return;
        }
        // A touchpad's pinch comes as one point: its fingers are counted by the platform.
        std::vector<ScaleTracker::Point> points(size_t(fingers), {mapFromScene(scene), scene});
        startPinch(points);
    };
    QPointF focalDelta;
    switch (event.gestureType()) {
        case Qt::BeginNativeGesture:
            // Begin only starts the pinch; a zoom or rotate starts it too when no Begin came.
            startIfNeeded();
            return;
        case Qt::ZoomNativeGesture:
        case Qt::RotateNativeGesture: {
            startIfNeeded();
            const bool zoom = event.gestureType() == Qt::ZoomNativeGesture;
            // A zoom value v becomes the factor 1 + v, so 0.1 gives 1.1. A rotation comes in
            // degrees, is turned into radians and keeps the scale at 1.
            const ScaleSample sample =
                pinch_.updateBy(zoom ? 1 + event.value() : 1.0,
                                zoom ? 0 : qDegreesToRadians(event.value()), &focalDelta);
            sendScaleUpdate(sample, focalDelta);
            return;
        }
        case Qt::EndNativeGesture:
            if (pinch_.isActive()) {
                endPinch();
            }
            return;
        default:
            return;
    }
}

void GestureDetectorItem::startPinch(const std::vector<ScaleTracker::Point>& points) {
    // The pinch starts whether or not scale_start is wanted, so later updates have a base.
    const ScaleSample start = pinch_.start(points);
    if (settings_.wants(QStringLiteral("scale_start"))) {
        send(QStringLiteral("scale_start"), scaleStartData(start));
    }
}

void GestureDetectorItem::sendScaleUpdate(const ScaleSample& sample, QPointF focalDelta) {
    if (settings_.wants(QStringLiteral("scale_update"))) {
        send(QStringLiteral("scale_update"), scaleUpdateData(sample, focalDelta));
    }
}

void GestureDetectorItem::endPinch() {
    // Read before end(), since scale_end reports the count.
    const int pointers = pinch_.pointerCount();
    pinch_.end();
    if (settings_.wants(QStringLiteral("scale_end"))) {
        send(QStringLiteral("scale_end"), scaleEndData(pointers, {}));
    }
}

void GestureDetectorItem::onMultiTap(bool multi) {
    if (settings_.wants(QStringLiteral("multi_tap"))) {
        send(QStringLiteral("multi_tap"), multi ? QStringLiteral("true") : QStringLiteral("false"));
    }
    if (settings_.wants(QStringLiteral("multi_long_press"))) {
        // The timer starts on true and stops on false, so multi_long_press fires only if true
        // lasts kMultiLongPressMs.
        if (multi) {
            multiLongPress_.start();
        } else {
            multiLongPress_.stop();
        }
    }
}
