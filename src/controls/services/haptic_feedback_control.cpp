/*
 * Builds the "hapticfeedback" control: the service is made on the first build from the
 * environment's backend, is refreshed on every build, and the next child is shown in place.
 */
#include "controls/services/haptic_feedback_control.h"

#include "controls/services/haptic_feedback_service.h"

HapticFeedbackControl::HapticFeedbackControl() = default;

// The service unsubscribes the control's methods as it goes.
HapticFeedbackControl::~HapticFeedbackControl() = default;

ItemNode HapticFeedbackControl::build(const ControlBuild& build) {
    if (!service_) {
        service_ = std::make_unique<HapticFeedbackService>(build.env.backend);
    }
    service_->update(build.control());
    return body_.show(build);
}
