#pragma once

#include <memory>
#include <optional>

#include "controls/wrappers/common_wrappers.h"
#include "controls/core/control_widget.h"
#include "controls/core/role_slot.h"
#include "controls/input/text_field_core.h"
#include "style/input_decoration.h"

class CupertinoTextFieldControl;
class IconItem;
class FieldIconButton;
class TextLayoutItem;

// "textfield": a Material text field. The text is edited by Qt's editor; around it the
// decoration of the input decoration attributes: border or fill, floating label, hint, prefix
// and suffix, icons, helper or error, counter, and the password's reveal button. Adaptive on an
// Apple platform it is the iOS-style field instead.
class TextFieldControl final : public ControlWidget {
public:
    TextFieldControl();
    ~TextFieldControl() override;
    ItemNode build(const ControlBuild& build) override;

    // The field's box (tests reach the editor through it).
    TextFieldCore& core() { return core_; }

private:
    // What changes with focus and the text: label, hint, counter, colors and border.
    void updateLook();
    DecoratorParts textParts(const InputDecorationData& data, bool focused);

    struct Roles {
        RoleSlot counter, error, helper, icon, label, prefix, prefixIcon, suffix, suffixIcon;
    };

    TextFieldCore core_;
    std::unique_ptr<TextLayoutItem> label_;
    std::unique_ptr<TextLayoutItem> hint_;
    std::unique_ptr<TextLayoutItem> helper_;
    std::unique_ptr<TextLayoutItem> counter_;
    std::unique_ptr<TextLayoutItem> prefix_;
    std::unique_ptr<TextLayoutItem> suffix_;
    std::unique_ptr<IconItem> icon_;
    std::unique_ptr<IconItem> prefixIcon_;
    std::unique_ptr<IconItem> suffixIcon_;
    std::unique_ptr<FieldIconButton> reveal_;
    Roles roles_;
    DecoratorParts childParts_;
    // What the look is recomputed from between builds.
    std::optional<Control> control_;
    const ThemeScope* theme_ = nullptr;
    InputDecorationChildren children_;
    bool disabled_ = false;
    // Adaptive on an Apple platform: the iOS-style field takes over.
    std::unique_ptr<CupertinoTextFieldControl> cupertino_;
    CommonWrappers wrappers_;
};
