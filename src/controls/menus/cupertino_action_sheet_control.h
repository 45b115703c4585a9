#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/role_slot.h"
#include "controls/wrappers/common_wrappers.h"

class CupertinoActionSheetItem;
class RoleSlots;

// "cupertinoactionsheet": an iOS-style action sheet of its "title", "message", "action" children
// (none is fine) and its "cancel" button, shown where it is placed (usually inside an iOS-style
// bottom sheet). It neither opens nor closes itself.
class CupertinoActionSheetControl final : public ControlWidget {
public:
    CupertinoActionSheetControl();
    ~CupertinoActionSheetControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<CupertinoActionSheetItem> sheet_;
    RoleSlot title_;
    RoleSlot message_;
    std::unique_ptr<RoleSlots> actions_;
    RoleSlot cancel_;
    CommonWrappers wrappers_;
};
