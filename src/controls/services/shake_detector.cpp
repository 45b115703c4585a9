/*
 * Turns acceleration readings into shakes. The detector starts the source in its constructor and
 * stops it in its destructor. Each reading above the threshold in g counts as a movement, unless
 * it comes within the slop time of the last one. The count restarts after a long gap, and onShake
 * fires once enough movements have been counted.
 */
#include "controls/services/shake_detector.h"

#include <cmath>

#include "base/scheduler.h"

namespace {

constexpr double kStandardGravity = 9.80665;  // m/s²

// Magnitude in multiples of gravity: (0, 0, 9.80665) gives 1.0, and (0, 0, 29.42) gives about 3.0,
// which is above the default 2.7.
double gForce(const AccelerationSample& sample) {
    return std::sqrt(std::pow(sample.x / kStandardGravity, 2) +
                     std::pow(sample.y / kStandardGravity, 2) +
                     std::pow(sample.z / kStandardGravity, 2));
}

}  // namespace

ShakeDetector::ShakeDetector(ShakeSettings settings, AccelerometerSource& source,
                             const Scheduler& clock, std::function<void()> onShake)
    : settings_(settings),
      source_(source),
      clock_(clock),
      onShake_(std::move(onShake)),
      lastShakeMs_(clock.nowMs()) {
    source_.start([this](const AccelerationSample& reading) { sample(reading); });
}

ShakeDetector::~ShakeDetector() {
    source_.stop();
}

void ShakeDetector::sample(const AccelerationSample& reading) {
    // The negated comparison also rejects a NaN magnitude.
    if (!(gForce(reading) > settings_.shakeThresholdGravity)) {
        return;
    }
    const qint64 now = clock_.nowMs();
    // With the defaults, strong readings at 600 ms and 900 ms give one movement, since 900 is
    // before 600 + 500.
    if (now < lastShakeMs_ + settings_.shakeSlopTimeMs) {
        return;
    }
    // A gap longer than the reset time, such as 3500 ms against the default 3000, starts the count
    // over.
    if (lastShakeMs_ + settings_.shakeCountResetTimeMs < now) {
        shakeCount_ = 0;
    }
    lastShakeMs_ = now;
    ++shakeCount_;
    // With the default minimum of 1, every counted movement calls onShake.
    if (shakeCount_ >= settings_.minimumShakeCount) {
        onShake_();
    }
}
