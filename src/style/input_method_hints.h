#pragma once

#include <Qt>

#include "style/text_entry_formats.h"
#include "style/text_style.h"

// What a text field asks of the input method besides its keyboard type.
struct InputHintOptions {
    bool obscured = false;
    bool autocorrect = true;
    bool enableSuggestions = true;
    bool personalizedLearning = true;  // "enableIMEPersonalizedLearning"
    TextCapitalization capitalization = TextCapitalization::none_;
};

// The input-method hints of a keyboard type and the field's options.
Qt::InputMethodHints inputMethodHintsFor(TextInputType type, const InputHintOptions& options);
