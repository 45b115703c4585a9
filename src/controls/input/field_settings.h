#pragma once

#include "controls/core/control_widget.h"
#include "controls/input/text_editor.h"
#include "style/text_style.h"

class ThemeScope;

// The style of a field's text: the theme's body style, then "textStyle"; "textSize", "color"
// and "focusedColor" (the color while focused) over it when any of them is set.
TextStyle fieldTextStyle(const Control& control, const ThemeScope& theme, bool focused);

// "password" with "canRevealPassword": the field shows a reveal button.
bool canRevealPassword(const Control& control);

// The editor settings both fields read alike. `capitalization` is the variant's own attribute.
EditorSettings readEditorSettings(const ControlBuild& build, bool focused, bool revealPassword,
                                  TextCapitalization capitalization);
