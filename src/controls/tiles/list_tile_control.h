#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/core/list_tile_clicks.h"
#include "controls/core/role_slot.h"
#include "controls/wrappers/common_wrappers.h"

class TileItem;

// "listtile": a row with a leading part, a title over a subtitle and a trailing part (the
// first visible child of each name). It is clickable when enabled and "onclick", "toggleInputs"
// or a "url" asks for it; a click (or Space or Enter while focused) writes the
// "ListTile <id> clicked!" line, flips the toggles inside ("toggleInputs"), opens "url", then
// sends "click". "onLongPress" sends "long_press". Focus changes send "focus" and "blur", also
// when the tile is not clickable. Adaptive on an iOS or macOS page it is drawn as the iOS-style
// tile, which sends no long press and no focus events.
class ListTileControl : public ControlWidget {
public:
    ListTileControl();
    ~ListTileControl() override;
    ItemNode build(const ControlBuild& build) override;

protected:
    // "cupertinolisttile": the iOS-style tile, plain or "notched", with "additionalInfo".
    explicit ListTileControl(bool cupertino);

private:
    bool cupertino_ = false;
    // Lives as long as the widget: the toggles inside stay subscribed across rebuilds.
    std::shared_ptr<ListTileClicks> clicks_;
    RoleSlot leading_;
    RoleSlot title_;
    RoleSlot subtitle_;
    RoleSlot additionalInfo_;
    RoleSlot trailing_;
    std::unique_ptr<TileItem> item_;
    bool firstBuild_ = true;
    CommonWrappers wrappers_;
};

// "cupertinolisttile".
class CupertinoListTileControl final : public ListTileControl {
public:
    CupertinoListTileControl() : ListTileControl(true) {}
};
