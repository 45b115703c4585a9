#pragma once

#include "controls/button_base/button_kind.h"
#include "controls/button_base/button_look.h"
#include "controls/button_base/button_palette.h"
#include "style/button_style.h"
#include "style/widget_state.h"

// The look a button of `kind` has without a "style": the Material 3 component defaults (the
// iOS-style button its own), per interaction state. `withIcon` is the icon variant of the
// labelled buttons, whose padding is narrower on the icon's side.
ButtonLook buttonDefaults(ButtonKind kind, const ButtonPalette& palette, WidgetStates states,
                          bool withIcon = false);

// What a "style" JSON leaves unset in the states its maps do not name.
ButtonStyleDefaults buttonStyleDefaults(ButtonKind kind, const ButtonPalette& palette);

// The shape of the text-like buttons: a stadium under Material 3, else a 4-pixel rounding.
OutlinedBorder themeButtonShape(const ButtonPalette& palette);
