#pragma once

#include <QPointer>
#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/role_slot.h"
#include "items/overlay_stack.h"

class ContextMenuAnchorItem;
class ContextMenuPreviewItem;
class CupertinoActionSheetItem;
class ErrorItem;
class RoleSlots;

// "cupertinocontextmenu": its "content" in place; a long press or a right click lifts the
// content into a preview over the dimmed page with the "action" children under it. A tap outside,
// Escape or an action closes it. It takes no common wrappers.
class CupertinoContextMenuControl final : public ControlWidget {
public:
    CupertinoContextMenuControl();
    ~CupertinoContextMenuControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void open();

    std::unique_ptr<ContextMenuAnchorItem> anchor_;
    std::unique_ptr<ContextMenuPreviewItem> preview_;
    std::unique_ptr<CupertinoActionSheetItem> actionsBox_;
    RoleSlot content_;
    std::unique_ptr<RoleSlots> actions_;
    std::unique_ptr<ErrorItem> error_;
    QPointer<OverlayStack> stack_;
    OverlayStack::Handle handle_ = 0;
    QColor scrim_;
};
