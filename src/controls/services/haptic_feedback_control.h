#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/next_child_body.h"

class HapticFeedbackService;

// "hapticfeedback": answers its methods while built and shows its next child in its place.
class HapticFeedbackControl final : public ControlWidget {
public:
    HapticFeedbackControl();
    ~HapticFeedbackControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<HapticFeedbackService> service_;
    NextChildBody body_;
};
