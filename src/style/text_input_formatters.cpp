/*
 * Builds and runs the formatters a text field applies to each edit: a regex filter that keeps or
 * refuses an edit whole, and a capitalizer that rewrites the new text. inputFilterFromJson reads
 * the pattern and its flags from attribute JSON, textFieldFormatters creates the formatters that
 * apply, and applyFormatters chains them, each getting the previous output as the new value but
 * the same old value.
 */
#include "style/text_input_formatters.h"

#include <algorithm>

#include "base/attribute_json.h"
#include "base/control.h"
#include "base/control_build_error.h"
#include "style/numbers.h"

namespace {

// The first character that is not a space, upper-cased; the rest unchanged.
QString capitalizeFirst(QString part) {
    // Only the space character counts as leading blank, so " hello" becomes " Hello", while in
    // "\nhello" the newline is taken as the first character and the word stays lower-case.
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (part[i] != QLatin1Char(' ')) {
            part.replace(i, 1, part.mid(i, 1).toUpper());
            break;
        }
    }
    return part;
}

QString capitalizeParts(const QStringList& parts, QChar separator) {
    QStringList out;
    out.reserve(parts.size());
    for (const QString& part : parts) {
        out.append(capitalizeFirst(part));
    }
    // Joining with the separator used to split puts every separator back, so "a. b" gives "A. B"
    // with its length unchanged.
    return out.join(separator);
}

QString collapseSpaces(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // A space is dropped when the output already ends in one, so "a   b" becomes "a b" and a
        // leading run shrinks to one space.
        if (c == QLatin1Char(' ') && out.endsWith(QLatin1Char(' '))) {
            continue;
        }
        out.append(c);
    }
    return out;
}

int clampOffset(int offset, qsizetype length) {
    // Negative offsets pass through because -1 marks no selection; others are capped at the text
    // length.
    return offset < 0 ? offset : int(std::min<qsizetype>(offset, length));
}

}  // namespace

TextEditingValue TextCapitalizationFormatter::formatEditUpdate(
    const TextEditingValue&, const TextEditingValue& newValue) const {
    TextEditingValue out = newValue;
    switch (capitalization_) {
        case TextCapitalization::characters:
            out.text = newValue.text.toUpper();
            break;
        case TextCapitalization::sentences:
            out.text = capitalizeParts(newValue.text.split(QLatin1Char('.')), QLatin1Char('.'));
            break;
        case TextCapitalization::words:
            // Words mode changes the text's length: "hello   world" (13 characters) becomes "Hello
            // World" (11).
            out.text = capitalizeParts(collapseSpaces(newValue.text).split(QLatin1Char(' ')),
                                       QLatin1Char(' '));
            break;
        case TextCapitalization::none_:
            break;
    }
    // Collapsing spaces may shorten the text under the kept selection.
    out.selectionBase = clampOffset(out.selectionBase, out.text.size());
    // With text "a   b" and a caret at 5, the collapsed "a b" has length 3, so both ends become 3.
    out.selectionExtent = clampOffset(out.selectionExtent, out.text.size());
    return out;
}

CustomFilteringTextInputFormatter::CustomFilteringTextInputFormatter(const InputFilter& filter) {
    // Each flag adds one pattern option; caseSensitive is inverted, so its default of true adds
    // none.
    QRegularExpression::PatternOptions options;
    if (filter.multiline)
        options |= QRegularExpression::MultilineOption;
    if (filter.unicode)
        options |= QRegularExpression::UseUnicodePropertiesOption;
    if (!filter.caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    if (filter.dotAll)
        options |= QRegularExpression::DotMatchesEverythingOption;
    pattern_ = QRegularExpression(filter.regexString, options);
}

TextEditingValue CustomFilteringTextInputFormatter::formatEditUpdate(
    const TextEditingValue& oldValue, const TextEditingValue& newValue) const {
    // A refusal returns the whole old value, so the caret also goes back to where it was before
    // the edit.
    return pattern_.match(newValue.text).hasMatch() ? newValue : oldValue;
}

std::optional<InputFilter> inputFilterFromJson(std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "inputFilter");
    const std::optional<QString> regex = textField(*json, "regex_string");
    if (!regex) {
        return std::nullopt;
    }
    InputFilter filter;
    filter.regexString = *regex;
    filter.multiline = *parseBool(jsonField(*json, "multiline"), false);
    filter.unicode = *parseBool(jsonField(*json, "unicode"), false);
    filter.caseSensitive = *parseBool(jsonField(*json, "case_sensitive"), true);
    filter.dotAll = *parseBool(jsonField(*json, "dot_all"), false);
    // A pattern that never compiles would refuse every edit without a word; say so instead.
    const QRegularExpression check(filter.regexString);
    if (!check.isValid()) {
        throw ControlBuildError(QStringLiteral("Invalid inputFilter pattern: ") +
                                check.errorString());
    }
    return filter;
}

std::optional<InputFilter> parseInputFilter(const Control& control, const QString& attributeName) {
    return readAttributeJson<InputFilter>(control.attrString(attributeName),
                                          [](JsonValue root) { return inputFilterFromJson(root); });
}

std::vector<std::unique_ptr<TextInputFormatter>> textFieldFormatters(
    const std::optional<InputFilter>& filter, TextCapitalization capitalization) {
    std::vector<std::unique_ptr<TextInputFormatter>> formatters;
    if (filter) {
        // The filter comes first, so it tests the user's text before capitalization rewrites it.
        formatters.push_back(std::make_unique<CustomFilteringTextInputFormatter>(*filter));
    }
    // none_ adds nothing, so a field with neither setting gets an empty list and edits pass
    // through unchanged.
    if (capitalization != TextCapitalization::none_) {
        formatters.push_back(std::make_unique<TextCapitalizationFormatter>(capitalization));
    }
    return formatters;
}

TextEditingValue applyFormatters(const std::vector<std::unique_ptr<TextInputFormatter>>& formatters,
                                 const TextEditingValue& oldValue, TextEditingValue newValue) {
    for (const auto& formatter : formatters) {
        // Every formatter gets the edit's original old value; when the filter refuses, that old
        // value is what the capitalizer then sees as new.
        newValue = formatter->formatEditUpdate(oldValue, newValue);
    }
    return newValue;
}
