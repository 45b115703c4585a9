#include "items/wheel_fling.h"

#include <QWheelEvent>
#include <cmath>
#include <numeric>

#include "items/scroll_input.h"
#include "items/scroll_position.h"

namespace {

// The speed is measured over the stream's last 100 ms.
constexpr qint64 kWindowMs = 100;
constexpr int kPauseMs = 60;
// Fewer events, or a shorter stream, is not a flick (nor is a burst of synthetic events).
constexpr std::size_t kMinSamples = 3;
constexpr qint64 kMinSpanMs = 10;
// An out-exponential glide of this length has the velocity it starts with fall by e every
// 1 / kFriction seconds: its curve is 1 - 2^(-10 t), and 10 ln 2 ≈ 6.93.
constexpr double kGlideDecays = 6.931;

}  // namespace

WheelFling::WheelFling(std::function<ScrollPosition*()> position) : position_(std::move(position)) {
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    QObject::connect(&pause_, &QTimer::timeout, [this] { fling(); });
}

void WheelFling::wheel(QWheelEvent& event, Axis axis, bool reversed) {
    ScrollPosition* position = position_();
    if (position == nullptr) {
        event.ignore();
        return;
    }
    ScrollInput::wheel(*position, event, axis, reversed);
    if (event.phase() == Qt::ScrollEnd) {
        pause_.stop();
        fling();
        return;
    }
    const bool touchpad = !event.pixelDelta().isNull() && event.phase() != Qt::ScrollMomentum;
    if (!touchpad) {
        samples_.clear();
        return;
    }
    if (event.phase() == Qt::ScrollBegin) {
        samples_.clear();
    }
    const double delta = ScrollInput::wheelDelta(event, axis, reversed);
    const qint64 now = qint64(event.timestamp());
    // A turn of direction starts a new stream.
    if (!samples_.empty() && (samples_.back().delta > 0) != (delta > 0)) {
        samples_.clear();
    }
    samples_.push_back({now, delta});
    while (samples_.front().ms < now - kWindowMs) {
        samples_.pop_front();
    }
    if (event.phase() == Qt::NoScrollPhase) {
        pause_.start();
    }
}

void WheelFling::fling() {
    const std::deque<Sample> samples = std::exchange(samples_, {});

    ScrollPosition* position = position_();
    if (position == nullptr || samples.size() < kMinSamples) {
        return;
    }
    const qint64 spanMs = samples.back().ms - samples.front().ms;
    if (spanMs < kMinSpanMs) {
        return;
    }
    // The first sample's delta arrived before the span began: it does not count.
    const double moved =
        std::accumulate(std::next(samples.begin()), samples.end(), 0.0,
                        [](double sum, const Sample& sample) { return sum + sample.delta; });
    const double velocity = moved / (double(spanMs) / 1000.0);
    if (std::abs(velocity) < kMinVelocity) {
        return;
    }
    position->userAnimateTo(
        position->pixels() + velocity / kFriction,
        ImplicitAnimationDetails{
            std::chrono::milliseconds(qint64(std::lround(kGlideDecays / kFriction * 1000))),
            QEasingCurve(QEasingCurve::OutExpo)});
}
