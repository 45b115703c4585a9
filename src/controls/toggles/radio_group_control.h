#pragma once

#include <memory>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"
#include "items/proxy_item.h"

class ErrorItem;

// "radiogroup": holds the value of the radio chosen among those in its "content" (its first
// visible child of that name), which it shows with its disabled state and adaptivity. The radios
// read and write the group's "value" themselves.
class RadioGroupControl final : public ControlWidget {
public:
    RadioGroupControl();
    ~RadioGroupControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<ProxyItem> box_;
    ChildSlots content_;
    std::unique_ptr<ErrorItem> error_;
    CommonWrappers wrappers_;
};
