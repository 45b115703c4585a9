#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"

class ErrorItem;
class MenuBarItem;
class RoleSlots;

// "menubar": a Material menu bar of its visible children (submenu buttons, menu item buttons),
// styled by "style" (menu style JSON). Without a visible child it shows the error.
class MenuBarControl final : public ControlWidget {
public:
    MenuBarControl();
    ~MenuBarControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<MenuBarItem> bar_;
    // Declared after the bar: the entries go first, and forget the bar's cascade as they go.
    std::unique_ptr<RoleSlots> entries_;
    std::unique_ptr<ErrorItem> error_;
    CommonWrappers wrappers_;
};
