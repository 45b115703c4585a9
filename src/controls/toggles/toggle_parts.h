#pragma once

#include <QAccessible>
#include <functional>
#include <memory>
#include <optional>

#include "controls/core/child_slots.h"
#include "controls/core/list_tile_clicks.h"
#include "controls/toggles/toggle_item.h"
#include "controls/wrappers/common_wrappers.h"
#include "items/proxy_item.h"

class TextLayoutItem;
struct TextStyle;

// What every toggle widget keeps and does the same way: its row item, its label (a child
// control or the "label" text), its place among an enclosing tile's click listeners, the
// "autofocus" of its first build and the common wrappers.
class ToggleParts {
public:
    ToggleParts();
    ~ToggleParts();
    ToggleParts(const ToggleParts&) = delete;
    ToggleParts& operator=(const ToggleParts&) = delete;

    ToggleItem& item() { return *item_; }

    // The kind to draw: the iOS-style one when asked for, or when the control is adaptive on an
    // iOS or macOS page (then its build also logs under `cupertinoLogName`).
    static ToggleKind chooseKind(const ControlBuild& build, ToggleKind material,
                                 ToggleKind cupertino, bool cupertinoAsked,
                                 const char* cupertinoLogName);

    // Shows `labelChild` when given, else the "label" text in `style`, else nothing, on the side
    // "labelPosition" names ("right" unless "left"). `hugLeftLabel`: a row with its label on
    // the left takes only the width it needs.
    void showLabel(const ControlBuild& build, const std::optional<Control>& labelChild,
                   const TextStyle& style, bool hugLeftLabel = false);

    // Calls `flip` on every click of the enclosing tile that toggles its inputs, from now until
    // the next build; nothing when there is none.
    void listenToTileClicks(const ControlBuild& build, std::function<void()> flip);

    // The accessible role and name ("semanticsLabel", else the label text).
    void setAccessible(const ControlBuild& build, QAccessible::Role role);

    // Takes "autofocus" on the first build and wraps the row in the common wrappers.
    ItemNode finish(const ControlBuild& build);

private:
    // The label's items first: they outlive the row that holds them.
    std::unique_ptr<ProxyItem> labelBox_;
    std::unique_ptr<TextLayoutItem> labelText_;
    ChildSlots labelChild_;
    std::unique_ptr<ToggleItem> item_;
    ListTileClicks::Subscription tileClicks_;
    bool firstBuild_ = true;
    CommonWrappers wrappers_;
};

// The default style of a toggle's label text: the inherited style, else the theme's body
// style, under the control's "labelStyle" (when `ownStyle`), in the theme's disabled color
// when disabled.
TextStyle toggleLabelStyle(const ControlBuild& build, bool ownStyle);
