#pragma once

#include <QPointer>
#include <memory>
#include <unordered_map>

#include "controls/button_base/button_content.h"
#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"
#include "items/overlay_stack.h"

class ButtonBodyItem;
class MenuPanelItem;
class PopupMenuEntry;

// "popupmenubutton": a button ("content", else the "icon", else the overflow icon) that opens a
// menu of its other visible children, over it or under it ("menuPosition"). "open" when the menu
// opens; choosing an item sends the item's "click" (a checked item's the opposite of its
// "checked"), closes the menu and sends "select" with the item's id; a menu closed otherwise
// (Escape, a click outside, the window losing focus) sends "cancel".
class PopupMenuButtonControl final : public ControlWidget {
public:
    PopupMenuButtonControl();
    ~PopupMenuButtonControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    void buildFace(const ControlBuild& build);
    void buildMenu(const ControlBuild& build);
    OverlayRoute route(const ControlBuild& build) const;
    void open(bool focusFirst);
    void choose(const QString& itemId, std::optional<bool> checked);

    std::unique_ptr<ButtonBodyItem> body_;
    ButtonContent face_;
    std::unique_ptr<MenuPanelItem> panel_;
    std::unordered_map<QString, std::unique_ptr<PopupMenuEntry>> entries_;
    QPointer<OverlayStack> stack_;
    OverlayStack::Handle handle_ = 0;
    OverlayRoute route_;
    bool chosen_ = false;
    std::function<void(const QString& target, const QString& name,
                       const std::optional<QString>& data)>
        send_;
    QString id_;
    CommonWrappers wrappers_;
};
