#pragma once

#include <memory>
#include <optional>

#include "controls/wrappers/common_wrappers.h"
#include "controls/core/control_widget.h"
#include "controls/core/role_slot.h"
#include "controls/input/text_field_core.h"
#include "style/text_entry_formats.h"

class FieldIconButton;
class TextLayoutItem;

// "cupertinotextfield": the iOS-style text field. A rounded box (white, black in dark mode,
// with a hairline border) unless the attributes give their own color, gradient, image, border,
// corners or shadows; a placeholder while the text is empty; "prefix" and "suffix" children and
// a clear button, each shown by its visibility mode.
class CupertinoTextFieldControl final : public ControlWidget {
public:
    CupertinoTextFieldControl();
    ~CupertinoTextFieldControl() override;
    ItemNode build(const ControlBuild& build) override;

    TextFieldCore& core() { return core_; }

private:
    void updateLook();

    TextFieldCore core_;
    std::unique_ptr<TextLayoutItem> placeholder_;
    std::unique_ptr<FieldIconButton> reveal_;
    std::unique_ptr<FieldIconButton> clear_;
    RoleSlot prefix_;
    RoleSlot suffix_;
    ItemNode prefixPart_;
    ItemNode suffixPart_;
    // What the look is recomputed from between builds.
    std::optional<Control> control_;
    const ThemeScope* theme_ = nullptr;
    OverlayVisibilityMode prefixMode_ = OverlayVisibilityMode::always;
    OverlayVisibilityMode suffixMode_ = OverlayVisibilityMode::always;
    OverlayVisibilityMode clearMode_ = OverlayVisibilityMode::never;
    std::optional<BoxDecoration> decoration_;
    QMarginsF padding_;
    CommonWrappers wrappers_;
};
