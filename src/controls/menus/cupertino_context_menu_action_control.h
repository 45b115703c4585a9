#pragma once

#include <memory>

#include "controls/button_base/action_label.h"
#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"

class CupertinoActionItem;
class IconItem;
class MenuEntryRow;

// "cupertinocontextmenuaction": a row of an iOS-style context menu: its "content" child or its
// "text" on one line, with its "trailingIcon" at the end; bold when the default action, red when
// destructive. A press sends "click" and closes the menu; a disabled action does not react.
class CupertinoContextMenuActionControl final : public ControlWidget {
public:
    CupertinoContextMenuActionControl();
    ~CupertinoContextMenuActionControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<CupertinoActionItem> item_;
    std::unique_ptr<MenuEntryRow> row_;
    std::unique_ptr<IconItem> icon_;
    ActionLabel label_;
    CommonWrappers wrappers_;
};
