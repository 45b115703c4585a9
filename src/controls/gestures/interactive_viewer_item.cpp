/*
 * Pans and zooms a single content child by setting its scale and offset from a ViewTransform.
 * Mouse drags, wheel and touchpad scrolls, touch pinches and native zoom gestures all drive it.
 * Each kind of input opens an interaction with start, moves the view through moveTo, which clamps
 * the scale and the boundary, throttles interaction_update through updates_, and closes with end.
 * Wheel and native zooms share wheeling_ and a single-shot timer that ends them 200 ms after their
 * last event. A mouse drag released while moving carries on as an animated glide that slows by the
 * friction coefficient. Server-driven setTransform and reset stop any running motion and skip the
 * clamps.
 */
#include "controls/gestures/interactive_viewer_item.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QQuickWindow>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cmath>

#include "base/json_writer.h"

namespace {

// A wheel or pinch interaction ends when its events stop for this long.
constexpr int kWheelEndMs = 200;
// A glide stops when slower than this (logical pixels per second).
constexpr double kGlideStopVelocity = 10;

// Pointer count plus the focal point in scene (fp) and local (lfp) coordinates.
QString startData(const ScaleSample& sample) {
    JsonWriter json;
    json.startObject();
    json.key("pc");
    json.integer(sample.pointerCount);
    json.key("fp_x");
    json.real(sample.focal.x());
    json.key("fp_y");
    json.real(sample.focal.y());
    json.key("lfp_x");
    json.real(sample.localFocal.x());
    json.key("lfp_y");
    json.real(sample.localFocal.y());
    json.endObject();
    return json.toString();
}

// Merges two objects into one: the start object loses its closing brace, and mid(1) drops the
// second object's opening brace. For example {"pc":1,…,"lfp_y":4} and {"s":1.2,…} give
// {"pc":1,…,"lfp_y":4,"s":1.2,…}.
QString updateData(const ScaleSample& sample) {
    QString start = startData(sample);
    start.chop(1);
    JsonWriter json;
    json.startObject();
    json.key("s");
    json.real(sample.scale);
    json.key("hs");
    json.real(sample.horizontalScale);
    json.key("vs");
    json.real(sample.verticalScale);
    json.key("rot");
    json.real(sample.rotation);
    json.endObject();
    return start + ',' + json.toString().mid(1);
}

QString endData(int pointers, double scaleVelocity) {
    JsonWriter json;
    json.startObject();
    json.key("pc");
    json.integer(pointers);
    json.key("sv");
    json.real(scaleVelocity);
    json.endObject();
    return json.toString();
}

}  // namespace

// The content scales about its own top left, and applyTransform shifts it to compensate. The
// timer's end always reports one pointer and zero velocity, whatever started the interaction.
InteractiveViewerItem::InteractiveViewerItem()
    : content_(std::make_unique<LayoutItem<ConstrainedBox>>()) {
    setClip(true);
    setAcceptTouchEvents(true);
    content_->setParentItem(this);
    content_->setTransformOrigin(QQuickItem::TopLeft);
    insertChild(content_.get());
    wheelEnd_.setSingleShot(true);
    wheelEnd_.setInterval(kWheelEndMs);
    QObject::connect(&wheelEnd_, &QTimer::timeout, [this] {
        wheeling_ = false;
        end(1, 0);
    });
}

InteractiveViewerItem::~InteractiveViewerItem() = default;

void InteractiveViewerItem::setSettings(const ViewerSettings& settings, GestureSink sink) {
    // Layout is redone only for these two settings; the others take effect on the next input or
    // transform.
    if (settings.constrained != settings_.constrained || settings.alignment != settings_.alignment) {
        markNeedsLayout();
    }
    settings_ = settings;
    sink_ = std::move(sink);
    setClip(settings.clip);
}

ItemNode InteractiveViewerItem::contentBox() const {
    return ItemNode::of(content_.get());
}

QSizeF InteractiveViewerItem::performLayout(const BoxConstraints& constraints) {
    // When not constrained, the content gets default BoxConstraints instead of the viewer's. The
    // viewer takes the content size clamped to its own constraints.
    contentSize_ = content_->layout(settings_.constrained ? constraints : BoxConstraints{});
    const QSizeF size = constraints.constrain(contentSize_);
    // Reapplied because the aligned origin depends on the contentSize_ just computed.
    applyTransform();
    return size;
}

QPointF InteractiveViewerItem::origin() const {
    if (!settings_.alignment) {
        return {};
    }
    return settings_.alignment->offsetWithin(contentSize_, {}, TextDirection::LeftToRight);
}

void InteractiveViewerItem::applyTransform() {
    // Scaled about the content's top left, then moved so that the origin scales in place.
    const QPointF o = origin();
    content_->setScale(transform_.scale);
    // Example: origin (100,50), scale 2 and zero translation give offset (-100,-50), so the
    // origin's point lands at 2·100−100 = 100 and 2·50−50 = 50 and stays put.
    content_->setOffset(transform_.translation + o * (1 - transform_.scale));
}

void InteractiveViewerItem::setTransform(const ViewTransform& transform) {
    motion_.stop();
    transform_ = transform;
    applyTransform();
}

void InteractiveViewerItem::reset(int durationMs) {
    if (durationMs <= 0) {
        setTransform({});
        return;
    }
    // Interpolates linearly from the current transform to the default one; the frames bypass
    // moveTo, so the clamps do not apply along the way.
    animatedFrom_ = transform_;
    animatedTo_ = {};
    motion_.setDetails(ImplicitAnimationDetails{std::chrono::milliseconds(durationMs),
                                                QEasingCurve(QEasingCurve::Linear)});
    motion_.run([this](double progress) {
        transform_ = ViewTransform::lerp(animatedFrom_, animatedTo_, progress);
        applyTransform();
    });
}

void InteractiveViewerItem::moveTo(ViewTransform transform) {
    // The std::max keeps the clamp range valid even if maxScale is below minScale.
    transform.scale = std::clamp(transform.scale, settings_.minScale,
                                 std::max(settings_.minScale, settings_.maxScale));
    transform_ = clampToBoundary(transform, LayoutBox::size(), contentSize_, settings_.boundaryMargin);
    applyTransform();
}

void InteractiveViewerItem::zoomAbout(QPointF local, double factor) {
    const double before = transform_.scale;
    // A non-positive current scale, or a non-finite or non-positive factor, leaves the view as it
    // is.
    if (before <= 0 || !std::isfinite(factor) || factor <= 0) {
        return;
    }
    // Held within the limits before the point under the pointer is kept in place.
    const double after = std::clamp(before * factor, settings_.minScale,
                                    std::max(settings_.minScale, settings_.maxScale));
    // Multiplies gestureScale_ by the scale change actually applied after clamping. For example,
    // scale 2 with max 2.5 and factor 1.5 clamps to 2.5, so gestureScale_ grows by 1.25, not 1.5.
    moveTo(transform_.zoomedAbout(local, after / before));
    gestureScale_ *= transform_.scale / before;
}

ScaleSample InteractiveViewerItem::sampleAt(QPointF local, int pointers) const {
    ScaleSample sample;
    sample.localFocal = local;
    sample.focal = mapToScene(local);
    sample.pointerCount = pointers;
    // All three reported scales carry the interaction's accumulated gestureScale_, and the
    // rotation is left at its default.
    sample.scale = sample.horizontalScale = sample.verticalScale = gestureScale_;
    return sample;
}

// Stops any glide or reset animation, and restarts gestureScale_ at 1 so that reported scales are
// relative to this interaction's start.
void InteractiveViewerItem::start(const ScaleSample& sample) {
    motion_.stop();
    gestureScale_ = 1;
    if (settings_.reports && sink_) {
        sink_(QStringLiteral("interaction_start"), startData(sample));
    }
}

void InteractiveViewerItem::reportUpdate(const ScaleSample& sample, qint64 timestamp) {
    if (!settings_.reports || !sink_ ||
        !updates_.pass(timestamp, sample.localFocal, settings_.updateIntervalMs)) {
        return;
    }
    sink_(QStringLiteral("interaction_update"), updateData(sample));
}

void InteractiveViewerItem::end(int pointers, double scaleVelocity) {
    if (settings_.reports && sink_) {
        sink_(QStringLiteral("interaction_end"), endData(pointers, scaleVelocity));
    }
}

// Losing the grab in the middle of a pan still reports the end of the interaction.
void InteractiveViewerItem::mouseUngrabEvent() {
    press_.reset();
    if (panning_) {
        panning_ = false;
        end(1, 0);
    }
}

bool InteractiveViewerItem::onMouse(const QMouseEvent& event) {
    const QPointF local = mapFromScene(event.scenePosition());
    const qint64 time = qint64(event.timestamp());
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            // Only a left press with panning enabled is recorded; returning false lets the press
            // through to the content.
            if (event.button() == Qt::LeftButton && settings_.panEnabled) {
                press_ = local;
                last_ = local;
            }
            return false;
        case QEvent::MouseMove:
            if (!press_ || !(event.buttons() & Qt::LeftButton)) {
                return false;
            }
            if (!panning_) {
                const QPointF moved = local - *press_;
                // Until the pointer moves farther than kSlop from the press, the content keeps the
                // events; after that, grabMouse takes them for the pan.
                if (std::hypot(moved.x(), moved.y()) <= kSlop) {
                    return false;
                }
                panning_ = true;
                grabMouse();
                velocity_.reset();
                // Both the throttle and the start report use the press point, not the point where
                // the slop was crossed.
                updates_.restartAt(*press_);
                start(sampleAt(*press_, 1));
            }
            velocity_.add(time, local);
            // Moves by the pointer's motion since the previous event; clamping at the boundary can
            // leave the content where it was.
            moveTo({transform_.scale, transform_.translation + (local - last_)});
            last_ = local;
            reportUpdate(sampleAt(local, 1), time);
            return true;
        case QEvent::MouseButtonRelease:
            press_.reset();
            // The press is forgotten on any release, but only a left release that ends a pan is
            // consumed.
            if (!panning_ || event.button() != Qt::LeftButton) {
                return false;
            }
            panning_ = false;
            letGoOfMouse();
            end(1, 0);
            // A pointer held still before the release does not glide.
            velocity_.add(time, local);
            glideVelocity_ = velocity_.velocity();
            glide();
            return true;
        default:
            return false;
    }
}

void InteractiveViewerItem::glide() {
    const double speed = std::hypot(glideVelocity_.x(), glideVelocity_.y());
    const double drag = settings_.frictionCoefficient;
    // No glide when slower than the stop speed, or when the friction lies outside (0,1), where its
    // log would be zero or positive.
    if (speed <= kGlideStopVelocity || drag <= 0 || drag >= 1) {
        return;
    }
    // The velocity decays as drag^t; the glide ends when it falls below the stop velocity.
    const double logDrag = std::log(drag);
    // Example: speed 1000 and friction 0.0000135 give log(0.01) / log(0.0000135) ≈ −4.61 / −11.21
    // ≈ 0.41 s.
    const double seconds = std::log(kGlideStopVelocity / speed) / logDrag;
    const ViewTransform from = transform_;
    const QPointF velocity = glideVelocity_;
    motion_.setDetails(ImplicitAnimationDetails{
        std::chrono::milliseconds(qint64(seconds * 1000)), QEasingCurve(QEasingCurve::Linear)});
    motion_.run([this, from, velocity, seconds, drag, logDrag](double progress) {
        const double t = progress * seconds;
        // The integral of velocity·drag^s from 0 to t is zero at the start and points along the
        // release velocity, because numerator and log are both negative; the scale stays as it is.
        const QPointF travelled = velocity * ((std::pow(drag, t) - 1) / logDrag);
        moveTo({transform_.scale, from.translation + travelled});
    });
}

void InteractiveViewerItem::wheelEvent(QWheelEvent* event) {
    const QPointF local = event->position();
    // Counted as a touchpad when the event has a scroll phase or comes from a touchpad device.
    const bool trackpad = event->phase() != Qt::NoScrollPhase ||
                          (event->pointingDevice() != nullptr &&
                           event->pointingDevice()->type() == QInputDevice::DeviceType::TouchPad);
    // Without a pixel delta, the angle delta (eighths of a degree) becomes two pixels per degree;
    // one 120-unit notch gives 30 pixels.
    const QPointF pixels = !event->pixelDelta().isNull() ? QPointF(event->pixelDelta())
                                                         : QPointF(event->angleDelta()) / 8.0 * 2;
    // A mouse wheel always zooms, while a touchpad scroll pans unless trackpadScrollCausesScale is
    // set.
    const bool zoom = !trackpad || settings_.trackpadScrollCausesScale;
    // Ignored so that an enclosing item can handle the scroll.
    if ((zoom && !settings_.scaleEnabled) || (!zoom && !settings_.panEnabled)) {
        event->ignore();
        return;
    }
    event->accept();
    if (!wheeling_) {
        wheeling_ = true;
        updates_.restartAt(local);
        start(sampleAt(local, trackpad ? 2 : 1));
    }
    // Example: a 30-pixel step with scaleFactor 200 zooms by exp(0.15) ≈ 1.16.
    if (zoom) {
        // Rolling the wheel away zooms in, towards the user zooms out.
        zoomAbout(local, std::exp(pixels.y() / settings_.scaleFactor));
    } else {
        moveTo({transform_.scale, transform_.translation + pixels});
    }
    reportUpdate(sampleAt(local, trackpad ? 2 : 1), qint64(event->timestamp()));
    // Each event restarts the 200 ms timer, so the interaction ends only after a pause.
    wheelEnd_.start();
}

void InteractiveViewerItem::touchEvent(QTouchEvent* event) {
    if (!settings_.panEnabled && !settings_.scaleEnabled) {
        event->ignore();
        return;
    }
    event->accept();
    std::vector<ScaleTracker::Point> points;
    // Lifted fingers are dropped, so the event in which the last finger lifts leaves the list
    // empty and ends the interaction.
    for (const QEventPoint& point : event->points()) {
        if (point.state() != QEventPoint::Released) {
            points.push_back({mapFromScene(point.scenePosition()), point.scenePosition()});
        }
    }
    if (points.empty()) {
        endTouch();
        return;
    }
    // The first touch event only starts the interaction; movement begins with the next one.
    if (!touch_.isActive()) {
        const ScaleSample sample = touch_.start(points);
        touchScale_ = 1;
        updates_.restartAt(sample.localFocal);
        start(sample);
        return;
    }
    QPointF focalDelta;
    const ScaleSample sample = touch_.update(points, &focalDelta);
    if (settings_.panEnabled) {
        moveTo({transform_.scale, transform_.translation + focalDelta});
    }
    // touchScale_ holds the tracker's previous scale, so only the change since then is applied;
    // for example 1.2 followed by 1.5 zooms by 1.25.
    if (settings_.scaleEnabled && touchScale_ > 0) {
        zoomAbout(sample.localFocal, sample.scale / touchScale_);
    }
    touchScale_ = sample.scale;
    reportUpdate(sample, qint64(event->timestamp()));
}

void InteractiveViewerItem::touchUngrabEvent() {
    endTouch();
}

void InteractiveViewerItem::endTouch() {
    // The pointer count is read before end() clears the tracker.
    if (touch_.isActive()) {
        const int pointers = touch_.pointerCount();
        touch_.end();
        end(pointers, 0);
    }
}

bool InteractiveViewerItem::event(QEvent* event) {
    if (event->type() != QEvent::NativeGesture) {
        return MouseWatchingItem<LayoutBox>::event(event);
    }
    const auto* gesture = static_cast<QNativeGestureEvent*>(event);
    const QPointF local = gesture->position();
    switch (gesture->gestureType()) {
        case Qt::BeginNativeGesture:
            break;
        case Qt::ZoomNativeGesture:
            if (!settings_.scaleEnabled) {
                break;
            }
            // Shares wheeling_ and the timer with wheel scrolls, so a native zoom also ends after
            // a pause if no end gesture arrives.
            if (!wheeling_) {
                wheeling_ = true;
                updates_.restartAt(local);
                start(sampleAt(local, 2));
            }
            // The value is a change added to 1; for example 0.05 zooms in by 5%.
            zoomAbout(local, 1 + gesture->value());
            reportUpdate(sampleAt(local, 2), qint64(gesture->timestamp()));
            wheelEnd_.start();
            break;
        case Qt::EndNativeGesture:
            if (wheeling_) {
                wheelEnd_.stop();
                wheeling_ = false;
                end(2, 0);
            }
            break;
        default:
            break;
    }
    // Every native gesture is accepted, even while scaling is disabled.
    event->accept();
    return true;
}
