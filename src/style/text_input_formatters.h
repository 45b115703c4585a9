#pragma once

#include <QRegularExpression>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "base/json_value.h"
#include "style/text_style.h"

class Control;

// The editing buffer as formatters see it: the text and the selection (base and extent in
// UTF-16 code units; -1 for no valid selection).
struct TextEditingValue {
    QString text;
    int selectionBase = -1;
    int selectionExtent = -1;
    bool operator==(const TextEditingValue&) const = default;
};

// Turns an edit (the value before and the value the user made) into the value the field keeps.
class TextInputFormatter {
public:
    virtual ~TextInputFormatter() = default;
    virtual TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                              const TextEditingValue& newValue) const = 0;
};

// "characters": all upper case; "sentences": the first non-space character after each "."
// upper-cased; "words": runs of spaces collapsed to one and each word's first character
// upper-cased. The new selection is kept, brought into the (possibly shorter) text.
class TextCapitalizationFormatter final : public TextInputFormatter {
public:
    explicit TextCapitalizationFormatter(TextCapitalization capitalization)
        : capitalization_(capitalization) {}
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) const override;

private:
    TextCapitalization capitalization_;
};

// The "inputFilter" attribute: a pattern and its options.
struct InputFilter {
    QString regexString;
    bool multiline = false;
    bool unicode = false;
    bool caseSensitive = true;
    bool dotAll = false;
    bool operator==(const InputFilter&) const = default;
};

// Accepts an edit when the pattern is found anywhere in the new text (a search, so an
// unanchored pattern refuses only texts without any match, the empty text included);
// otherwise the previous value, text and selection, stays.
class CustomFilteringTextInputFormatter final : public TextInputFormatter {
public:
    explicit CustomFilteringTextInputFormatter(const InputFilter& filter);
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) const override;

private:
    QRegularExpression pattern_;
};

// None for none, or for an object without "regex_string". Anything but an object, or a pattern
// that does not compile, fails the control's build.
std::optional<InputFilter> inputFilterFromJson(std::optional<JsonValue> json);
std::optional<InputFilter> parseInputFilter(const Control& control, const QString& attributeName);

// The formatters of a field, in the order they run: the filter, then the capitalization.
std::vector<std::unique_ptr<TextInputFormatter>> textFieldFormatters(
    const std::optional<InputFilter>& filter, TextCapitalization capitalization);

// Runs the formatters in order over one edit.
TextEditingValue applyFormatters(const std::vector<std::unique_ptr<TextInputFormatter>>& formatters,
                                 const TextEditingValue& oldValue, TextEditingValue newValue);
