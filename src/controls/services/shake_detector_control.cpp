/*
 * Creates the shake-detector service on the first build, with a scheduler clock owned here,
 * refreshes its settings on every build, and shows the next child in its place.
 */
#include "controls/services/shake_detector_control.h"

#include "base/scheduler.h"
#include "controls/services/sensor_accelerometer_source.h"
#include "controls/services/shake_detector_service.h"

ShakeDetectorControl::ShakeDetectorControl() : clock_(std::make_unique<QtScheduler>()) {}

// The service stops its detector as it goes, before the clock.
ShakeDetectorControl::~ShakeDetectorControl() = default;

ItemNode ShakeDetectorControl::build(const ControlBuild& build) {
    // Built once; later builds only pass the control's current settings to the same service.
    if (!service_) {
        service_ = std::make_unique<ShakeDetectorService>(
            build.env.backend, std::make_unique<SensorAccelerometerSource>(), *clock_);
    }
    service_->update(build.control());
    return body_.show(build);
}
