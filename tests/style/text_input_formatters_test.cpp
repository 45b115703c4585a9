/*
 * Checks the text input formatters: capitalization rules, regex filtering with search semantics,
 * the order in which a field's formatters run, and the input method hints derived from keyboard
 * type and options. Each formatter takes the old and new TextEditingValue and returns the value to
 * keep. A refused edit returns the old value unchanged. parseInputFilter reads a JSON object from
 * a control attribute and throws ControlBuildError on a bad pattern or bad JSON.
 * textFieldFormatters puts the filter before capitalization, and applyFormatters runs the list in
 * that order.
 */
#include "style/text_input_formatters.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "base/control_build_error.h"
#include "style/input_method_hints.h"

namespace {

Control withAttrs(std::initializer_list<ControlAttr> attrs) {
    return Control("_1", "page", "textfield", std::nullopt, {}, attrs);
}

// Builds a value whose caret is collapsed at the end of the text: "ab" gets base and extent 2.
TextEditingValue typed(const QString& text) {
    return {text, int(text.size()), int(text.size())};
}

TEST(TextCapitalizationFormatter, EachRule) {
    struct Case {
        TextCapitalization capitalization;
        QString in;
        QString out;
    };
    // In the sentences cases, each letter after ". " is raised even when several spaces follow the
    // full stop, and so is a first letter that comes after leading spaces.
    const Case cases[] = {
        {TextCapitalization::characters, "abc def", "ABC DEF"},
        {TextCapitalization::sentences, "one. two.  three", "One. Two.  Three"},
        {TextCapitalization::sentences, " lead", " Lead"},
        {TextCapitalization::words, "hello world", "Hello World"},
        // Runs of spaces collapse to one; leading and trailing ones stay single.
        {TextCapitalization::words, "hello  ", "Hello "},
        {TextCapitalization::words, "  a   b", " A B"},
        {TextCapitalization::words, "", ""},
        {TextCapitalization::none_, "abc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        const TextCapitalizationFormatter formatter(c.capitalization);
        // The old value is empty, so each result here depends only on the new text and the rule.
        EXPECT_EQ(formatter.formatEditUpdate({}, typed(c.in)).text, c.out);
    }
}

TEST(TextCapitalizationFormatter, SelectionStaysWithinAShorterText) {
    const TextCapitalizationFormatter words(TextCapitalization::words);
    // Five characters with the caret at 5 become "A ", two characters long, so the caret must be
    // pulled back to 2 to stay inside the text.
    const TextEditingValue out = words.formatEditUpdate({}, typed("a    "));
    EXPECT_EQ(out.text, "A ");
    EXPECT_EQ(out.selectionBase, 2);
    EXPECT_EQ(out.selectionExtent, 2);
}

// A search, not a whole-text match: an unanchored pattern refuses only texts without a match.
TEST(CustomFilteringTextInputFormatter, SearchSemantics) {
    struct Case {
        const char* pattern;
        QString before;
        QString after;
        bool accepted;
    };
    // Each case gives the pattern, the text before the edit, the text after it, and whether the
    // edit should be kept.
    const Case cases[] = {
        {"^[0-9]*$", "12", "12a", false},
        {"^[0-9]*$", "1", "", true},  // anchored, any count: the empty text matches
        {"[0-9]", "1", "", false},    // unanchored single digit: nothing to find in ""
        {"[0-9]", "1", "a1", true},
        {"[0-9]", "1", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.after.toStdString());
        const CustomFilteringTextInputFormatter filter(InputFilter{c.pattern});
        const TextEditingValue before = typed(c.before);
        const TextEditingValue out = filter.formatEditUpdate(before, typed(c.after));
        // A refused edit must restore the earlier value, text and selection alike, not an empty
        // one.
        EXPECT_EQ(out, c.accepted ? typed(c.after) : before);
    }
}

TEST(InputFilter, ReadsOptionsAndRefusesBadPatterns) {
    // case_sensitive given as the string "false" is still read as false, and dotAll stays off when
    // not given.
    const auto filter = parseInputFilter(
        withAttrs({{"inputfilter",
                    R"({"regex_string": "^abc$", "case_sensitive": "false", "multiline": true})"}}),
        QStringLiteral("inputFilter"));
    ASSERT_TRUE(filter);
    EXPECT_FALSE(filter->caseSensitive);
    EXPECT_TRUE(filter->multiline);
    EXPECT_FALSE(filter->dotAll);
    const CustomFilteringTextInputFormatter formatter(*filter);
    // "ABC" passes "^abc$" only because the filter was parsed as case-insensitive.
    EXPECT_EQ(formatter.formatEditUpdate(typed("x"), typed("ABC")).text, "ABC");

    // Options without regex_string give no filter at all rather than an error.
    EXPECT_EQ(parseInputFilter(withAttrs({{"inputfilter", R"({"multiline": true})"}}),
                               QStringLiteral("inputFilter")),
              std::nullopt);
    EXPECT_EQ(parseInputFilter(withAttrs({}), QStringLiteral("inputFilter")), std::nullopt);
    // A pattern that does not compile fails the build instead of being ignored.
    EXPECT_THROW(parseInputFilter(withAttrs({{"inputfilter", R"({"regex_string": "([")"}}),
                                  QStringLiteral("inputFilter")),
                 ControlBuildError);
    // A JSON value that is not an object, and text that is not valid JSON, both fail the build.
    EXPECT_THROW(
        parseInputFilter(withAttrs({{"inputfilter", "[1]"}}), QStringLiteral("inputFilter")),
        ControlBuildError);
    EXPECT_THROW(
        parseInputFilter(withAttrs({{"inputfilter", "{oops"}}), QStringLiteral("inputFilter")),
        ControlBuildError);
}

TEST(TextFieldFormatters, FilterRunsBeforeCapitalization) {
    const auto formatters =
        textFieldFormatters(InputFilter{"^[a-z ]*$"}, TextCapitalization::characters);
    ASSERT_EQ(formatters.size(), 2u);
    // The filter sees the lower-case text before it is upper-cased.
    EXPECT_EQ(applyFormatters(formatters, typed(""), typed("ab")).text, "AB");
    // "AB1" fails the filter, so the earlier "AB" is kept even though it would not match the
    // lower-case pattern itself.
    EXPECT_EQ(applyFormatters(formatters, typed("AB"), typed("AB1")).text, "AB");
    // Without a filter and with no capitalization, the list is empty.
    EXPECT_TRUE(textFieldFormatters(std::nullopt, TextCapitalization::none_).empty());
}

TEST(InputMethodHints, KeyboardTypesAndOptions) {
    // The number keyboard gives digits only, and sentence capitalization adds no further hint to
    // it.
    EXPECT_EQ(inputMethodHintsFor(TextInputType::number,
                                  {.capitalization = TextCapitalization::sentences}),
              Qt::ImhDigitsOnly);
    EXPECT_TRUE(inputMethodHintsFor(TextInputType::email, {}) & Qt::ImhEmailCharactersOnly);
    // An obscured field is marked both hidden and sensitive, so the input method neither shows nor
    // learns the text.
    const Qt::InputMethodHints password =
        inputMethodHintsFor(TextInputType::text, {.obscured = true});
    EXPECT_TRUE(password & Qt::ImhHiddenText);
    EXPECT_TRUE(password & Qt::ImhSensitiveData);
    // Turning suggestions off adds the no-predictive-text hint.
    EXPECT_TRUE(inputMethodHintsFor(TextInputType::text, {.enableSuggestions = false}) &
                Qt::ImhNoPredictiveText);
}

}  // namespace
