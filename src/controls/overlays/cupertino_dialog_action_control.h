#pragma once

#include <memory>

#include "controls/button_base/action_label.h"
#include "controls/button_base/cupertino_action_item.h"
#include "controls/wrappers/leaf_control.h"

// "cupertinodialogaction": a button of an iOS-style alert, showing its "content" child or its
// "text", bold when it is the default action and red when destructive. A press sends "click";
// a disabled action does not react.
class CupertinoDialogActionControl final
    : public LeafControl<CupertinoActionItem, LeafWrappers::base> {
public:
    CupertinoDialogActionControl();
    ~CupertinoDialogActionControl() override;

protected:
    void update(const ControlBuild& build, CupertinoActionItem& item) override;

private:
    ActionLabel label_;
};
