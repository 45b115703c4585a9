/*
 * Turns control attribute text and decoded JSON into text-entry settings: keyboard type, field
 * border, overlay visibility, autofill context action, strut style and autofill hints. Names are
 * looked up in fixed tables through enumFromName, and the parsers whose result is not optional
 * pass a fallback and dereference it. parseAutofillHints accepts either JSON or a bare hint name
 * that is not JSON, and every hint is checked against the autofill table, whose spelling is what
 * comes back.
 */
#include "style/text_entry_formats.h"

#include "base/attribute_json.h"
#include "base/control.h"
#include "base/control_build_error.h"
#include "base/enum_names.h"
#include "style/numbers.h"
#include "style/text_style.h"

namespace {

constexpr EnumName<TextInputType> inputTypeNames[] = {
    {"datetime", TextInputType::datetime},
    {"email", TextInputType::email},
    {"multiline", TextInputType::multiline},
    {"name", TextInputType::name},
    {"none", TextInputType::none_},
    {"number", TextInputType::number},
    {"phone", TextInputType::phone},
    {"streetAddress", TextInputType::streetAddress},
    {"text", TextInputType::text},
    {"url", TextInputType::url},
    {"visiblePassword", TextInputType::visiblePassword},
};

constexpr EnumName<FormFieldInputBorder> borderNames[] = {
    {"outline", FormFieldInputBorder::outline},
    {"underline", FormFieldInputBorder::underline},
    {"none", FormFieldInputBorder::none_},
};

constexpr EnumName<OverlayVisibilityMode> visibilityNames[] = {
    {"never", OverlayVisibilityMode::never},
    {"notEditing", OverlayVisibilityMode::notEditing},
    {"editing", OverlayVisibilityMode::editing},
    {"always", OverlayVisibilityMode::always},
};

// The known autofill hints in the spelling handed back; autofillHintFromString scans them in
// order, and a name not listed here is dropped.
constexpr const char* autofillHints[] = {
    "addressCity",
    "addressCityAndState",
    "addressState",
    "birthday",
    "birthdayDay",
    "birthdayMonth",
    "birthdayYear",
    "countryCode",
    "countryName",
    "creditCardExpirationDate",
    "creditCardExpirationDay",
    "creditCardExpirationMonth",
    "creditCardExpirationYear",
    "creditCardFamilyName",
    "creditCardGivenName",
    "creditCardMiddleName",
    "creditCardName",
    "creditCardNumber",
    "creditCardSecurityCode",
    "creditCardType",
    "email",
    "familyName",
    "fullStreetAddress",
    "gender",
    "givenName",
    "impp",
    "jobTitle",
    "language",
    "location",
    "middleInitial",
    "middleName",
    "name",
    "namePrefix",
    "nameSuffix",
    "newPassword",
    "newUsername",
    "nickname",
    "oneTimeCode",
    "organizationName",
    "password",
    "photo",
    "postalAddress",
    "postalAddressExtended",
    "postalAddressExtendedPostalCode",
    "postalCode",
    "streetAddressLevel1",
    "streetAddressLevel2",
    "streetAddressLevel3",
    "streetAddressLevel4",
    "streetAddressLine1",
    "streetAddressLine2",
    "streetAddressLine3",
    "sublocality",
    "telephoneNumber",
    "telephoneNumberAreaCode",
    "telephoneNumberCountryCode",
    "telephoneNumberDevice",
    "telephoneNumberExtension",
    "telephoneNumberLocal",
    "telephoneNumberLocalPrefix",
    "telephoneNumberLocalSuffix",
    "telephoneNumberNational",
    "transactionAmount",
    "transactionCurrency",
    "url",
    "username",
};

}  // namespace

TextInputType parseTextInputType(const std::optional<QString>& text) {
    // With text as the fallback, an absent or unknown name still yields a value, so the result is
    // dereferenced without a check.
    return *enumFromName<TextInputType>(text, inputTypeNames, TextInputType::text);
}

FormFieldInputBorder parseFormFieldInputBorder(const std::optional<QString>& text) {
    return *enumFromName<FormFieldInputBorder>(text, borderNames, FormFieldInputBorder::outline);
}

std::optional<OverlayVisibilityMode> parseVisibilityMode(
    const std::optional<QString>& text, std::optional<OverlayVisibilityMode> fallback) {
    // Unlike the two parsers above, an unknown name gives the caller's fallback, which may itself
    // be none.
    return enumFromName<OverlayVisibilityMode>(text, visibilityNames, fallback);
}

AutofillContextAction parseAutofillContextAction(const std::optional<QString>& text) {
    // Only the whole word, in any letter case, cancels: "Cancel" cancels, while absent text,
    // "cancelled" or " cancel" with its space all commit.
    return text && text->compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0
               ? AutofillContextAction::cancel
               : AutofillContextAction::commit;
}

std::optional<StrutStyle> strutStyleFromJson(std::optional<JsonValue> json) {
    // Absent JSON means no strut style at all, not a default one.
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    // The value must be an object before any field is read.
    requireJsonObject(*json, "Strut style");
    StrutStyle strut;
    strut.size = parseDouble(jsonField(*json, "size"));
    strut.weight = parseFontWeight(textField(*json, "weight"));
    // italic falls back to false, while forceStrutHeight below stays none when absent, so only the
    // latter can tell unset from false.
    strut.italic = *parseBool(jsonField(*json, "italic"), false);
    strut.fontFamily = textField(*json, "font_family");
    strut.height = parseDouble(jsonField(*json, "height"));
    strut.leading = parseDouble(jsonField(*json, "leading"));
    strut.forceStrutHeight = parseBool(jsonField(*json, "force_strut_height"));
    return strut;
}

std::optional<StrutStyle> parseStrutStyle(const Control& control, const QString& attributeName) {
    return readAttributeJson<StrutStyle>(control.attrString(attributeName),
                                         [](JsonValue root) { return strutStyleFromJson(root); });
}

std::optional<QString> autofillHintFromString(const QString& text) {
    // Compares the whole text with each hint, ignoring letter case, and returns the table's
    // spelling: "EMAIL" gives "email", "e-mail" gives none.
    for (const char* hint : autofillHints) {
        if (text.compare(QLatin1String(hint), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(hint);
        }
    }
    return std::nullopt;
}

std::vector<QString> autofillHintsFromJson(std::optional<JsonValue> json) {
    std::vector<QString> hints;
    // Keeps only JSON strings that name a known hint; numbers, objects and unknown names are
    // skipped without an error.
    const auto add = [&hints](JsonValue value) {
        if (isJsonString(value)) {
            if (const auto hint = autofillHintFromString(jsonToText(value))) {
                hints.push_back(*hint);
            }
        }
    };
    if (isJsonAbsent(json)) {
        return hints;
    }
    // An array contributes each known string item, e.g. ["email", "foo", 3] gives ["email"]; any
    // other value is taken as a single item.
    if (isJsonArray(*json)) {
        for (const JsonValue item : jsonArray(*json)) {
            add(item);
        }
    } else {
        add(*json);
    }
    return hints;
}

std::optional<std::vector<QString>> parseAutofillHints(const Control& control,
                                                       const QString& attributeName) {
    // An absent attribute gives none, which differs from the empty list returned for a present
    // attribute holding no known hint.
    const std::optional<QString> text = control.attrString(attributeName);
    if (!text) {
        return std::nullopt;
    }
    // A bare hint name is not JSON: it stands for itself.
    std::unique_ptr<JsonDocument> document;
    try {
        // A decode failure is how a bare name is told from JSON: email unquoted fails to decode
        // and lands in the catch, while "email" quoted decodes to a string.
        document = decodeJsonText(*text);
    } catch (const ControlBuildError&) {
        // Only this path trims surrounding whitespace; an unknown bare name gives an empty list
        // rather than failing the build.
        const auto hint = autofillHintFromString(text->trimmed());
        return hint ? std::vector<QString>{*hint} : std::vector<QString>{};
    }
    return autofillHintsFromJson(document->root);
}
