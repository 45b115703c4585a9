#pragma once

#include <memory>
#include <vector>

#include "controls/core/control_widget.h"
#include "controls/core/next_child_body.h"
#include "controls/core/role_slot.h"
#include "controls/overlays/message_slot.h"
#include "controls/core/role_slots.h"

class BannerItem;
class ErrorItem;

// "banner": while its "open" is true, a Material banner shows across the top of the page (in
// place of the one shown). It sends "visible" once it is in and never changes "open" itself:
// the server closes it. In its place it shows its next child, or nothing.
class BannerControl final : public ControlWidget {
public:
    BannerControl();
    ~BannerControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void buildBanner(const ControlBuild& build, const std::optional<Control>& content,
                     const std::vector<Control>& actions);

    NextChildBody body_;
    std::unique_ptr<ErrorItem> error_;
    std::unique_ptr<BannerItem> banner_;
    RoleSlot leading_;
    RoleSlot content_;
    RoleSlots actions_;
    bool lastOpen_ = false;
    MessageSlot message_;
};
