#pragma once

#include <memory>

#include "controls/button_base/action_label.h"
#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"

class CupertinoActionItem;
class ErrorItem;

// "cupertinoactionsheetaction": a button of an iOS-style action sheet, showing its "content"
// child or its "text" (bold when the default action, red when destructive). A press sends
// "click"; the sheet does not close by itself. Neither content nor text shows the error.
class CupertinoActionSheetActionControl final : public ControlWidget {
public:
    CupertinoActionSheetActionControl();
    ~CupertinoActionSheetActionControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<CupertinoActionItem> item_;
    ActionLabel label_;
    std::unique_ptr<ErrorItem> error_;
    CommonWrappers wrappers_;
};
