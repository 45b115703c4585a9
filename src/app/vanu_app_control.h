#pragma once

#include <memory>

#include "controls/wrappers/common_wrappers.h"
#include "controls/core/control_widget.h"

class NestedAppFrame;
class VanuApp;
class VanuAppErrorsHandler;

// "vanuapp": another application, with its own session, store and key registry, shown in
// this control's place. Its connection errors arrive as this control's "error" event.
class VanuAppControl final : public ControlWidget {
public:
    VanuAppControl();
    ~VanuAppControl() override;
    ItemNode build(const ControlBuild& build) override;

    VanuApp* app() const { return app_.get(); }

private:
    std::unique_ptr<VanuAppErrorsHandler> errors_;
    std::unique_ptr<NestedAppFrame> frame_;
    std::unique_ptr<VanuApp> app_;
    CommonWrappers wrappers_;
};
