/*
 * Subscribes the control's method calls through a MethodSubscription kept in Impl, so destroying
 * the service ends the subscription. The handler logs the four haptic method names and answers
 * every call, known or not, with an empty outcome.
 */
#include "controls/services/haptic_feedback_service.h"

#include <QStringList>

#include "base/control.h"
#include "controls/services/method_subscription.h"
#include "base/debug_print.h"

namespace {

// Matched exactly, letter case included; other names are answered the same way without being
// logged.
const QStringList kHapticKinds = {QStringLiteral("heavy_impact"), QStringLiteral("light_impact"),
                                  QStringLiteral("medium_impact"), QStringLiteral("vibrate")};

}  // namespace

struct HapticFeedbackService::Impl {
    explicit Impl(VanuControlBackend& backend) : subscription(backend) {}
    MethodSubscription subscription;
};

HapticFeedbackService::HapticFeedbackService(VanuControlBackend& backend)
    : impl_(std::make_unique<Impl>(backend)) {}

HapticFeedbackService::~HapticFeedbackService() = default;

void HapticFeedbackService::update(const Control& control) {
    impl_->subscription.subscribe(
        control.id(), [](const QString& method, const QMap<QString, QString>&,
                         std::function<void(MethodOutcome)> reply) {
            if (kHapticKinds.contains(method)) {
                // No desktop has an actuator to drive; the call completes as on a device
                // without one.
                debugPrint(QStringLiteral("HapticFeedback: %1").arg(method));
            }
            reply({});
        });
}
