/*
 * Maps a text field's keyboard type and options to Qt input-method hints. keyboardHints gives the
 * base flags for the type, and inputMethodHintsFor only adds flags for the options, never clearing
 * one. For example, an obscured email field with the other options at their defaults gets
 * EmailCharactersOnly, HiddenText, SensitiveData, NoPredictiveText and NoAutoUppercase.
 */
#include "style/input_method_hints.h"

namespace {

Qt::InputMethodHints keyboardHints(TextInputType type) {
    switch (type) {
        case TextInputType::datetime:
            return Qt::ImhDate | Qt::ImhTime;
        case TextInputType::email:
            return Qt::ImhEmailCharactersOnly;
        case TextInputType::multiline:
            return Qt::ImhMultiLine;
        case TextInputType::name:
            return Qt::ImhNoPredictiveText;
        case TextInputType::none_:
            return Qt::ImhNone;
        case TextInputType::number:
            return Qt::ImhDigitsOnly;
        case TextInputType::phone:
            return Qt::ImhDialableCharactersOnly;
        case TextInputType::streetAddress:
            // Street address and plain text put no restriction on the keyboard.
            return Qt::ImhNone;
        case TextInputType::text:
            return Qt::ImhNone;
        case TextInputType::url:
            return Qt::ImhUrlCharactersOnly;
        case TextInputType::visiblePassword:
            return Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhSensitiveData;
    }
    // Reached only for a value that matches no case.
    return Qt::ImhNone;
}

}  // namespace

Qt::InputMethodHints inputMethodHintsFor(TextInputType type, const InputHintOptions& options) {
    Qt::InputMethodHints hints = keyboardHints(type);
    if (options.obscured) {
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    }
    // Prediction is turned off when either autocorrect or suggestions are off.
    if (!options.autocorrect || !options.enableSuggestions) {
        hints |= Qt::ImhNoPredictiveText;
    }
    if (!options.personalizedLearning) {
        hints |= Qt::ImhSensitiveData;
    }
    // characters asks for uppercase, none_ turns off auto-uppercasing, and any other
    // capitalization adds nothing.
    if (options.capitalization == TextCapitalization::characters) {
        hints |= Qt::ImhPreferUppercase;
    } else if (options.capitalization == TextCapitalization::none_) {
        hints |= Qt::ImhNoAutoUppercase;
    }
    return hints;
}
