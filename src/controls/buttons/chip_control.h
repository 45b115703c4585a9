#pragma once

#include <memory>

#include "controls/wrappers/common_wrappers.h"
#include "items/pressable_item.h"
#include "controls/core/child_slots.h"
#include "controls/core/control_widget.h"
#include "items/layout_item.h"
#include "layout/flex_layout.h"
#include "layout/padding_box.h"

class ButtonBodyItem;
class ErrorItem;
class IconItem;

// "chip": the Material input chip. A "label" child, a "leading" avatar (replaced by a check
// mark while selected), and a delete icon when "onDelete" is set. Depending on which handler
// the server listens to, a tap sends "click" or toggles the selection (written back to
// "selected", then sent as "select"); the delete icon sends "delete".
class ChipControl final : public ControlWidget {
public:
    ChipControl();
    ~ChipControl() override;
    ItemNode build(const ControlBuild& build) override;

private:
    std::unique_ptr<ButtonBodyItem> body_;
    std::unique_ptr<LayoutItem<FlexLayout>> row_;
    std::unique_ptr<LayoutItem<FlexLayout>> leadingBox_;
    std::unique_ptr<LayoutItem<PaddingBox>> labelBox_;
    std::unique_ptr<PressableItem<PaddingBox>> deleteButton_;
    std::unique_ptr<IconItem> check_;
    std::unique_ptr<IconItem> deleteIcon_;
    ChildSlots leading_;
    ChildSlots label_;
    ChildSlots deleteIconChild_;
    // The selection the user toggled since the last build; each build takes "selected" again.
    bool selected_ = false;
    bool firstBuild_ = true;
    std::unique_ptr<ErrorItem> error_;
    CommonWrappers wrappers_;
};
