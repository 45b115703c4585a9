#pragma once

#include <memory>

#include "controls/services/shake_detector.h"

class Control;
class VanuControlBackend;

// The engine of a "shakedetector" control: runs a detector with the control's settings
// ("minimumShakeCount", "shakeSlopTimeMs", "shakeCountResetTimeMs", "shakeThresholdGravity")
// and sends the event "shake" (no data) for each shake.
class ShakeDetectorService {
public:
    // The clock must outlive the service.
    ShakeDetectorService(VanuControlBackend& backend, std::unique_ptr<AccelerometerSource> source,
                         const Scheduler& clock);
    // Stops the detector.
    ~ShakeDetectorService();

    // Called on every build: starts a new detector when any setting changed.
    void update(const Control& control);

    static ShakeSettings settingsOf(const Control& control);

private:
    VanuControlBackend& backend_;
    std::unique_ptr<AccelerometerSource> source_;
    const Scheduler& clock_;
    QString controlId_;
    std::unique_ptr<ShakeDetector> detector_;
};
