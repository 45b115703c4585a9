/*
 * Declares the "cupertinoactivityindicator" leaf control, whose update fills in an
 * ActivityIndicatorItem from the control's build.
 */
#pragma once

#include "controls/display/activity_indicator_item.h"
#include "controls/wrappers/leaf_control.h"

// "cupertinoactivityindicator": the iOS-style spinner.
class CupertinoActivityIndicatorControl final : public LeafControl<ActivityIndicatorItem> {
protected:
    void update(const ControlBuild& build, ActivityIndicatorItem& item) override;
};
