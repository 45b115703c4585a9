#pragma once

#include <memory>

#include "controls/button_base/button_content.h"
#include "controls/wrappers/common_wrappers.h"
#include "controls/core/control_widget.h"

class ButtonBodyItem;
class ErrorItem;

// "cupertinobutton": the iOS-style button, plain or filled ("bgColor"), that fades while
// pressed. Its label is the "content" child, else an icon and a text. Sends "click",
// "longPress" and "focus"/"blur". The adaptive Material buttons become one on iOS and macOS.
class CupertinoButtonControl final : public ControlWidget {
public:
    CupertinoButtonControl();
    ~CupertinoButtonControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<ButtonBodyItem> body_;
    ButtonContent content_;
    bool firstBuild_ = true;
    std::unique_ptr<ErrorItem> error_;
    CommonWrappers wrappers_;
};
