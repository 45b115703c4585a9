#include "controls/services/shake_detector_control.h"

#include "services/sensor_accelerometer_source.h"
#include "services/shake_detector_service.h"
#include "utils/scheduler.h"

ShakeDetectorControl::ShakeDetectorControl() : clock_(std::make_unique<QtScheduler>()) {}

// The service stops its detector as it goes, before the clock.
ShakeDetectorControl::~ShakeDetectorControl() = default;

ItemNode ShakeDetectorControl::build(const ControlBuild& build) {
    logBuild("ShakeDetector", build.id());
    if (!service_) {
        service_ = std::make_unique<ShakeDetectorService>(
            build.env.backend, std::make_unique<SensorAccelerometerSource>(), *clock_);
    }
    service_->update(build.control());
    return body_.show(build);
}
