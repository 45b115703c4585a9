#pragma once

#include <functional>
#include <memory>

#include "controls/button_base/button_content.h"
#include "controls/core/control_widget.h"

class ButtonBodyItem;
class IconItem;
class MenuDividerItem;
class MenuEntryRow;

// One item of a popup menu, made from a child control of the button (its type does not
// matter): the item's "content" child, else its icon and text, else its text; nothing at all
// makes it a divider. An item with "checked" set shows a check mark while checked.
class PopupMenuEntry {
public:
    PopupMenuEntry();
    ~PopupMenuEntry();
    PopupMenuEntry(const PopupMenuEntry&) = delete;
    PopupMenuEntry& operator=(const PopupMenuEntry&) = delete;

    // `content` is the item's first visible "content" child; `onChoose` runs when the item is
    // chosen (tapped, or Enter and Space).
    void update(const ControlBuild& build, const Control& item,
                const std::optional<Control>& content, std::function<void()> onChoose);
    ItemNode node() const;

private:
    ItemNode showEntry(const ControlBuild& build, const Control& item,
                       const std::optional<Control>& content, std::function<void()> onChoose);

    std::unique_ptr<ButtonBodyItem> body_;
    std::unique_ptr<MenuEntryRow> row_;
    std::unique_ptr<IconItem> check_;
    std::unique_ptr<ButtonContent> label_;
    std::unique_ptr<MenuDividerItem> divider_;
    ItemNode node_;
};
