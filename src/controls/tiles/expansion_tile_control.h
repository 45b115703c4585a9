#pragma once

#include <functional>
#include <memory>

#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "controls/core/role_slot.h"
#include "controls/tiles/tile_look.h"
#include "controls/wrappers/common_wrappers.h"
#include "items/layout_item.h"
#include "layout/flex_layout.h"
#include "layout/padding_box.h"

class ErrorItem;
class FramedColumnItem;
class IconItem;
class RevealItem;
class TileItem;

// "expansiontile": a tile (leading, title, subtitle, trailing) that reveals its "controls"
// below it. A click on the tile expands or collapses it in 200 ms, turning its expand icon;
// with "onchange" it sends "change" "true" or "false". The expansion is the tile's own:
// "initiallyExpanded" is read on the first build only.
class ExpansionTileControl final : public ControlWidget {
public:
    ExpansionTileControl();
    ~ExpansionTileControl() override;
    ItemNode build(const ControlBuild& build) override;

    // What the parts are shown with, kept from the last build: a click changes the colors of
    // the expanded or collapsed tile without a build.
    struct Look {
        TileLook rest;
        std::optional<QColor> bg;
        std::optional<QColor> collapsedBg;
        std::optional<QColor> text;
        std::optional<QColor> collapsedText;
        QColor icon;
        QColor collapsedIcon;
    };

private:
    void toggle();
    // `dropHidden`: let collapsed controls go (a build), unless "maintainState".
    void showLook(bool dropHidden);

    std::unique_ptr<ErrorItem> error_;
    RoleSlot leading_;
    RoleSlot title_;
    RoleSlot subtitle_;
    RoleSlot trailing_;
    ChildSlots controls_;
    std::unique_ptr<IconItem> icon_;
    std::unique_ptr<TileItem> header_;
    std::unique_ptr<LayoutItem<FlexLayout>> body_;
    std::unique_ptr<LayoutItem<PaddingBox>> bodyPadding_;
    std::unique_ptr<RevealItem> reveal_;
    std::unique_ptr<FramedColumnItem> frame_;
    CommonWrappers wrappers_;
    Look look_;
    // Shows the parts again in the current look (their text styles follow the expansion),
    // and the controls while they may show.
    std::function<void(bool dropHidden)> showParts_;
    std::function<void(bool expanded)> onChange_;
    bool expanded_ = false;
    bool firstBuild_ = true;
};
