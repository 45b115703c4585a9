#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "controls/services/accelerometer_source.h"

class Scheduler;

struct ShakeSettings {
    qint64 minimumShakeCount = 1;
    qint64 shakeSlopTimeMs = 500;
    qint64 shakeCountResetTimeMs = 3000;
    double shakeThresholdGravity = 2.7;

    friend bool operator==(const ShakeSettings&, const ShakeSettings&) = default;
};

// Counts strong movements of an accelerometer and reports a shake once enough of them came
// close enough together. Listens to the source from construction until destruction.
class ShakeDetector {
public:
    // The source and clock must outlive the detector.
    ShakeDetector(ShakeSettings settings, AccelerometerSource& source, const Scheduler& clock,
                  std::function<void()> onShake);
    ~ShakeDetector();
    ShakeDetector(const ShakeDetector&) = delete;
    ShakeDetector& operator=(const ShakeDetector&) = delete;

    const ShakeSettings& settings() const { return settings_; }
    // Runs one reading through the detector.
    void sample(const AccelerationSample& sample);

private:
    ShakeSettings settings_;
    AccelerometerSource& source_;
    const Scheduler& clock_;
    std::function<void()> onShake_;
    qint64 shakeCount_ = 0;
    qint64 lastShakeMs_ = 0;
};
