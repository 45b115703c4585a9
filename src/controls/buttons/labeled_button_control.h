#pragma once

#include <memory>

#include "controls/buttons/adaptive_substitute.h"
#include "controls/button_base/button_content.h"
#include "controls/wrappers/common_wrappers.h"
#include "controls/core/focus_request.h"
#include "controls/core/control_widget.h"

class ButtonBodyItem;
class ErrorItem;

// The Material buttons with a label: "elevatedbutton", "filledbutton", "filledtonalbutton",
// "outlinedbutton" and "textbutton" (the kind follows the type). The label is an icon with a
// text, else the "content" child, else the text; "url", "click", "long_press", "hover",
// "focus"/"blur" and server focus requests through "focus".
class LabeledButtonControl : public ControlWidget {
public:
    LabeledButtonControl();
    ~LabeledButtonControl() override;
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

class ElevatedButtonControl final : public LabeledButtonControl {};
class OutlinedButtonControl final : public LabeledButtonControl {};
class TextButtonControl final : public LabeledButtonControl {};
