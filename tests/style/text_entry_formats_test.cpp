/*
 * Checks that the word parsers for text-entry options (input type, border, overlay visibility,
 * autofill context action) match words in any case and fall back to a default on unknown or absent
 * input. It also checks how autofill hints accept a bare word, a JSON string or a JSON list, and
 * which strut style keys are read. Every parser that takes a control is given a camel-case name
 * while the control holds lower-case keys, so attribute lookup has to ignore case.
 */
#include "style/text_entry_formats.h"

#include <gtest/gtest.h>

#include "base/control.h"

namespace {

// Builds a text field control with id "_1" under "page" that carries only the given attributes.
Control withAttrs(std::initializer_list<ControlAttr> attrs) {
    return Control("_1", "page", "textfield", std::nullopt, {}, attrs);
}

TEST(TextEntryFormats, WordsWithTheirDefaults) {
    EXPECT_EQ(parseTextInputType(QString("STREETADDRESS")), TextInputType::streetAddress);
    // "zip" is no input type name, so the default, text, comes back.
    EXPECT_EQ(parseTextInputType(QString("zip")), TextInputType::text);
    EXPECT_EQ(parseTextInputType(std::nullopt), TextInputType::text);
    EXPECT_EQ(parseFormFieldInputBorder(QString("Underline")), FormFieldInputBorder::underline);
    EXPECT_EQ(parseFormFieldInputBorder(QString("dotted")), FormFieldInputBorder::outline);
    EXPECT_EQ(parseVisibilityMode(QString("notediting")), OverlayVisibilityMode::notEditing);
    // The optional second argument replaces the built-in fallback for an unknown word.
    EXPECT_EQ(parseVisibilityMode(QString("x"), OverlayVisibilityMode::always),
              OverlayVisibilityMode::always);
    EXPECT_EQ(parseAutofillContextAction(QString("CANCEL")), AutofillContextAction::cancel);
    // An unknown word and an absent one both give commit.
    EXPECT_EQ(parseAutofillContextAction(QString("abort")), AutofillContextAction::commit);
    EXPECT_EQ(parseAutofillContextAction(std::nullopt), AutofillContextAction::commit);
}

TEST(AutofillHints, AnyCaseUnknownDroppedWrongKindEmpty) {
    // A bare word in any case is mapped to its canonical camel-case spelling.
    EXPECT_EQ(parseAutofillHints(withAttrs({{"autofillhints", "BirthdayMonth"}}),
                                 QStringLiteral("autofillHints")),
              std::vector<QString>{"birthdayMonth"});
    EXPECT_EQ(parseAutofillHints(withAttrs({{"autofillhints", R"("EMAIL")"}}),
                                 QStringLiteral("autofillHints")),
              std::vector<QString>{"email"});
    // Unknown hints such as "shoeSize" are dropped, and the known ones keep their order.
    EXPECT_EQ(parseAutofillHints(withAttrs({{"autofillhints", R"(["email", "shoeSize", "url"])"}}),
                                 QStringLiteral("autofillHints")),
              (std::vector<QString>{"email", "url"}));
    // A number is the wrong kind: the result is an empty list, not nullopt, which is kept for an
    // absent attribute.
    EXPECT_EQ(
        parseAutofillHints(withAttrs({{"autofillhints", "42"}}), QStringLiteral("autofillHints")),
        std::vector<QString>{});
    EXPECT_EQ(parseAutofillHints(withAttrs({}), QStringLiteral("autofillHints")), std::nullopt);
}

TEST(StrutStyle, Keys) {
    // Keys are snake_case, "bold" becomes weight 700, and italic stays false when not given.
    const auto strut =
        parseStrutStyle(withAttrs({{"strutstyle", R"({"size": 12, "weight": "bold", "leading": 0.5,
                            "force_strut_height": true})"}}),
                        QStringLiteral("strutStyle"));
    EXPECT_EQ(strut->size, 12.0);
    EXPECT_EQ(strut->weight, 700);
    EXPECT_FALSE(strut->italic);
    EXPECT_EQ(strut->leading, 0.5);
    EXPECT_EQ(strut->forceStrutHeight, true);
}

}  // namespace
