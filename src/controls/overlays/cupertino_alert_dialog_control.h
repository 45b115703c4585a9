#pragma once

#include <memory>
#include <vector>

#include "controls/core/control_widget.h"
#include "controls/core/next_child_body.h"
#include "controls/core/role_slot.h"
#include "controls/core/role_slots.h"
#include "controls/overlays/surface_handshake.h"

class CupertinoDialogItem;
class ErrorItem;

// "cupertinoalertdialog", also what an adaptive "alertdialog" is on iOS and macOS: an
// iOS-style alert (title, content, actions) opened and closed like the Material one.
class CupertinoAlertDialogControl final : public ControlWidget {
public:
    CupertinoAlertDialogControl();
    ~CupertinoAlertDialogControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    bool buildParts(const ControlBuild& build);
    OverlayRoute route(const ControlBuild& build) const;

    SurfaceHandshake handshake_;
    NextChildBody place_;
    std::unique_ptr<ErrorItem> error_;
    std::unique_ptr<CupertinoDialogItem> body_;
    RoleSlot title_;
    RoleSlot content_;
    RoleSlots actions_;
};
