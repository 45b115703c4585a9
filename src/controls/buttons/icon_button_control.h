#pragma once

#include <memory>

#include "controls/buttons/adaptive_substitute.h"
#include "controls/button_base/button_content.h"
#include "controls/wrappers/common_wrappers.h"
#include "controls/core/focus_request.h"
#include "controls/core/control_widget.h"

class ButtonBodyItem;
class ErrorItem;

// "iconbutton": an icon (or the "content" child) in a round Material icon button, with a
// selected icon, its own hover, focus, highlight, splash and disabled colors, and an optional
// filled circle ("bgColor"). Sends "click", "longPress", "hover", "focus"/"blur".
class IconButtonControl final : public ControlWidget {
public:
    IconButtonControl();
    ~IconButtonControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<ButtonBodyItem> body_;
    ButtonContent content_;
    FocusRequest focus_;
    bool firstBuild_ = true;
    AdaptiveSubstitute substitute_;
    std::unique_ptr<ErrorItem> error_;
    CommonWrappers wrappers_;
};
