#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/next_child_body.h"
#include "controls/core/role_slot.h"
#include "controls/overlays/surface_handshake.h"

class EmptyItem;
class ErrorItem;
class SheetItem;

// "bottomsheet": when its "open" turns true, a Material modal bottom sheet with its "content"
// slides up over the page; every close (a tap on the scrim when "dismissible", Escape, a drag
// down with "enableDrag", the server) is reported back. It shows nothing in its place.
class BottomSheetControl final : public ControlWidget {
public:
    BottomSheetControl();
    ~BottomSheetControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void buildSheet(const ControlBuild& build);
    OverlayRoute route(const ControlBuild& build) const;

    SurfaceHandshake handshake_;
    std::unique_ptr<EmptyItem> empty_;
    std::unique_ptr<SheetItem> sheet_;
    std::unique_ptr<ErrorItem> error_;
    RoleSlot content_;
};

// "cupertinobottomsheet": the iOS-style modal popup, opened and closed like an alert dialog.
// An iOS-style picker as its content gets a box of "height" (220) on the system background.
class CupertinoBottomSheetControl final : public ControlWidget {
public:
    CupertinoBottomSheetControl();
    ~CupertinoBottomSheetControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void buildSheet(const ControlBuild& build);

    SurfaceHandshake handshake_;
    NextChildBody body_;
    std::unique_ptr<SheetItem> sheet_;
    RoleSlot content_;
};
