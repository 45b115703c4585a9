#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/core/control_slot.h"
#include "controls/core/control_widget.h"

class VanuControlBackend;

// The start and end drawers of a view: their navigation drawer controls, the layers they slide
// in on, and the open/close handshake with the server.
//
// The drawer's "open" attribute opens it once; every close (the user's, or the server's "open"
// set to false) is reported with "open" = "false" and the event "dismiss". What the client last
// did to each drawer is kept in the page's state ("drawerOpened", "endDrawerOpened"), so an
// "open" is acted on once and a close is reported once, across rebuilds.
class ViewDrawers {
public:
    ViewDrawers();
    ~ViewDrawers();
    ViewDrawers(const ViewDrawers&) = delete;
    ViewDrawers& operator=(const ViewDrawers&) = delete;

    // Builds the drawers of this build of the view and runs the handshake after it.
    void update(const ControlBuild& build, const std::optional<Control>& start,
                const std::optional<Control>& end, const ControlInputs& inputs);
    // The layers of the present drawers, to lie over the whole frame, in paint order.
    std::vector<ItemNode> layers() const;
    // Closes the drawer that is open, as the user does; false when none is.
    bool closeOpen();

private:
    struct Drawer;

    void buildDrawer(Drawer& drawer, const ControlBuild& build, const std::optional<Control>& child,
                     const ControlInputs& inputs);
    void scheduleHandshake();
    void handshake(Drawer& drawer, Drawer& other);
    void dismiss(Drawer& drawer);
    void setFlag(const Drawer& drawer, bool opened);

    std::unique_ptr<Drawer> start_;
    std::unique_ptr<Drawer> end_;
    std::optional<Control> page_;
    VanuControlBackend* backend_ = nullptr;
    bool handshakePending_ = false;
};
