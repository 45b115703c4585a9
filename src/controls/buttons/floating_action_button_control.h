#pragma once

#include <memory>

#include "controls/button_base/button_content.h"
#include "controls/wrappers/common_wrappers.h"
#include "controls/core/control_widget.h"

class ButtonBodyItem;
class ErrorItem;

// "floatingactionbutton": a regular, small ("mini") or extended (icon and text) Material
// floating action button with its own colors, elevations and shape. Sends "click".
class FloatingActionButtonControl final : public ControlWidget {
public:
    FloatingActionButtonControl();
    ~FloatingActionButtonControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<ButtonBodyItem> body_;
    ButtonContent content_;
    bool firstBuild_ = true;
    std::unique_ptr<ErrorItem> error_;
    CommonWrappers wrappers_;
};
