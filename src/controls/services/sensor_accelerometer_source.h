#pragma once

#include <memory>

#include "controls/services/accelerometer_source.h"

class QAccelerometer;

// Readings of the machine's accelerometer through Qt Sensors. A machine without one (most
// desktops) never sends a reading.
class SensorAccelerometerSource final : public AccelerometerSource {
public:
    SensorAccelerometerSource();
    ~SensorAccelerometerSource() override;

    void start(Listener listener) override;
    void stop() override;

    // Whether a sensor backend exists on this machine.
    static bool available();

private:
    std::unique_ptr<QAccelerometer> sensor_;
    Listener listener_;
};
