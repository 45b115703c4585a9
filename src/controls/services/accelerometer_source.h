#pragma once

#include <functional>

// One accelerometer reading, in metres per second squared.
struct AccelerationSample {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A stream of accelerometer readings. Readings arrive on the event loop between start and stop.
class AccelerometerSource {
public:
    using Listener = std::function<void(const AccelerationSample&)>;
    virtual ~AccelerometerSource() = default;
    // Replaces any listener.
    virtual void start(Listener listener) = 0;
    virtual void stop() = 0;
};
