#pragma once

#include <optional>

#include "controls/button_base/button_kind.h"
#include "controls/button_base/button_look.h"
#include "controls/button_base/button_palette.h"
#include "style/button_style.h"
#include "style/widget_state.h"

class Control;
class ThemeScope;

// The one place every button kind gets its look from: its own defaults per state, with what
// the "style" JSON sets for that state laid over them.
class ButtonStyleResolver {
public:
    ButtonStyleResolver() = default;
    ButtonStyleResolver(ButtonKind kind, ButtonPalette palette, std::optional<ButtonStyle> style,
                        bool withIcon = false);

    // Reads the control's "style" with the kind's style defaults. Invalid JSON throws
    // ControlBuildError.
    static ButtonStyleResolver forControl(ButtonKind kind, const ThemeScope& theme,
                                          const Control& control, bool withIcon = false);

    ButtonLook resolve(WidgetStates states) const;
    ButtonKind kind() const { return kind_; }
    const std::optional<ButtonStyle>& style() const { return style_; }
    bool operator==(const ButtonStyleResolver&) const = default;

private:
    ButtonKind kind_ = ButtonKind::text;
    ButtonPalette palette_;
    std::optional<ButtonStyle> style_;
    bool withIcon_ = false;
};
