#pragma once

#include <memory>

class Control;
class VanuControlBackend;

// The engine of a "hapticfeedback" control: answers "heavy_impact", "light_impact",
// "medium_impact" and "vibrate" while the control is built. Desktops have no haptic actuator,
// so the feedback itself does nothing; every call is still answered (result "null").
class HapticFeedbackService {
public:
    explicit HapticFeedbackService(VanuControlBackend& backend);
    // Stops answering the control's methods.
    ~HapticFeedbackService();

    // Called on every build of the control: (re)subscribes its methods.
    void update(const Control& control);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
