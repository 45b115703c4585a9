/*
 * Keeps one shake detector running over the owned accelerometer source and rebuilds it only when
 * the control's settings change. Each detected shake triggers a "shake" event on the backend for
 * the most recent control id. The detector reads the shared clock, which the owner keeps alive
 * longer than the service.
 */
#include "controls/services/shake_detector_service.h"

#include "base/control.h"
#include "base/vanu_control_backend.h"

ShakeDetectorService::ShakeDetectorService(VanuControlBackend& backend,
                                           std::unique_ptr<AccelerometerSource> source,
                                           const Scheduler& clock)
    : backend_(backend), source_(std::move(source)), clock_(clock) {}

ShakeDetectorService::~ShakeDetectorService() = default;

// Each missing attribute falls back to the matching field of a default-constructed ShakeSettings.
ShakeSettings ShakeDetectorService::settingsOf(const Control& control) {
    const ShakeSettings defaults;
    return {
        *control.attrInt(QStringLiteral("minimumShakeCount"), defaults.minimumShakeCount),
        *control.attrInt(QStringLiteral("shakeSlopTimeMs"), defaults.shakeSlopTimeMs),
        *control.attrInt(QStringLiteral("shakeCountResetTimeMs"), defaults.shakeCountResetTimeMs),
        *control.attrDouble(QStringLiteral("shakeThresholdGravity"),
                            defaults.shakeThresholdGravity)};
}

void ShakeDetectorService::update(const Control& control) {
    controlId_ = control.id();
    const ShakeSettings settings = settingsOf(control);
    // Same settings: the running detector is kept, and its callback still sees the id refreshed
    // above through this.
    if (detector_ && detector_->settings() == settings) {
        return;
    }
    detector_.reset();  // the old detector lets go of the source first
    detector_ = std::make_unique<ShakeDetector>(settings, *source_, clock_, [this] {
        backend_.triggerControlEvent(controlId_, QStringLiteral("shake"));
    });
}
