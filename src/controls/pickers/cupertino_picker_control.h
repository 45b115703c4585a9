#pragma once

#include <memory>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/pickers/wheel_rows.h"
#include "controls/wrappers/common_wrappers.h"
#include "items/proxy_item.h"

class WheelItem;

// "cupertinopicker": the iOS wheel of its visible children. "selectedIndex" places the wheel
// when it first shows; each row the user turns past writes "selectedIndex" back and sends
// "change" with it. The first visible child named "selection_overlay" is drawn over the front
// row (and, being visible, is a row too); without one, the iOS selection bar is.
class CupertinoPickerControl final : public ControlWidget {
public:
    CupertinoPickerControl();
    ~CupertinoPickerControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    // The rows and the overlay outlive the wheel that shows them.
    ControlWheelRows rows_;
    ProxyItem overlayBox_;
    ChildSlots overlay_;
    std::unique_ptr<WheelItem> wheel_;
    bool started_ = false;
    CommonWrappers wrappers_;
};
