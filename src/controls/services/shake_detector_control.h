#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/next_child_body.h"

class QtScheduler;
class ShakeDetectorService;

// "shakedetector": runs the shake detector over the machine's accelerometer while built and
// shows its next child in its place.
class ShakeDetectorControl final : public ControlWidget {
public:
    ShakeDetectorControl();
    ~ShakeDetectorControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    // The detector's clock: only its time is read.
    std::unique_ptr<QtScheduler> clock_;
    std::unique_ptr<ShakeDetectorService> service_;
    NextChildBody body_;
};
