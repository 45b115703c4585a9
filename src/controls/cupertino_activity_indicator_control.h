/*
 * Declares the spinner control, which owns one indicator item for its whole life, rebuilds only
 * its settings and wraps it with the common constraints.
 */
#pragma once

#include <memory>

#include "controls/common/common_wrappers.h"
#include "controls/core/control_widget.h"

class ActivityIndicatorItem;

// "cupertinoactivityindicator": the iOS-style spinner.
class CupertinoActivityIndicatorControl final : public ControlWidget {
public:
    CupertinoActivityIndicatorControl();
    ~CupertinoActivityIndicatorControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<ActivityIndicatorItem> indicator_;
    CommonWrappers wrappers_;
};
