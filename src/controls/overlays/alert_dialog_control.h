#pragma once

#include <memory>
#include <vector>

#include "controls/core/control_widget.h"
#include "controls/core/next_child_body.h"
#include "controls/core/role_slot.h"
#include "controls/core/role_slots.h"
#include "controls/overlays/surface_handshake.h"

class CupertinoAlertDialogControl;
class DialogBodyItem;
class ErrorItem;
class ScrollViewportItem;
class TextLayoutItem;

// "alertdialog": not drawn where it stands. When its "open" turns true it opens a Material
// alert dialog (icon, title, content, actions) on the page's overlay stack; every close is
// reported back (see `SurfaceHandshake`). Adaptive on iOS and macOS, it is the iOS-style alert
// dialog instead. In its place it shows its next child, or nothing.
class AlertDialogControl final : public ControlWidget {
public:
    AlertDialogControl();
    ~AlertDialogControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    // Builds the dialog's parts; false when it has nothing to show.
    bool buildParts(const ControlBuild& build);
    OverlayRoute route(const ControlBuild& build) const;

    SurfaceHandshake handshake_;
    std::unique_ptr<CupertinoAlertDialogControl> cupertino_;
    NextChildBody place_;
    std::unique_ptr<ErrorItem> error_;
    std::unique_ptr<DialogBodyItem> body_;
    std::unique_ptr<TextLayoutItem> titleText_;
    // Around the content of a "scrollable" dialog.
    std::unique_ptr<ScrollViewportItem> scroller_;
    RoleSlot icon_;
    RoleSlot title_;
    RoleSlot content_;
    RoleSlots actions_;
};
