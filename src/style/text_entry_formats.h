#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "base/json_value.h"

class Control;

enum class TextInputType {
    datetime,
    email,
    multiline,
    name,
    none_,
    number,
    phone,
    streetAddress,
    text,
    url,
    visiblePassword,
};
enum class FormFieldInputBorder { outline, underline, none_ };
enum class OverlayVisibilityMode { never, notEditing, editing, always };
enum class AutofillContextAction { commit, cancel };

struct StrutStyle {
    std::optional<double> size;
    std::optional<int> weight;
    bool italic = false;
    std::optional<QString> fontFamily;
    std::optional<double> height;
    std::optional<double> leading;
    std::optional<bool> forceStrutHeight;
    bool operator==(const StrutStyle&) const = default;
};

// Unknown or absent: text.
TextInputType parseTextInputType(const std::optional<QString>& text);
// Unknown or absent: outline.
FormFieldInputBorder parseFormFieldInputBorder(const std::optional<QString>& text);
std::optional<OverlayVisibilityMode> parseVisibilityMode(
    const std::optional<QString>& text,
    std::optional<OverlayVisibilityMode> fallback = std::nullopt);
// "cancel" in any letter case cancels; anything else commits.
AutofillContextAction parseAutofillContextAction(const std::optional<QString>& text);

std::optional<StrutStyle> strutStyleFromJson(std::optional<JsonValue> json);
std::optional<StrutStyle> parseStrutStyle(const Control& control, const QString& attributeName);

// The platform's spelling of an autofill hint named in any letter case; none for unknown names.
std::optional<QString> autofillHintFromString(const QString& text);
// A list of hint names or one name; unknown names are dropped, other JSON gives no hints.
std::vector<QString> autofillHintsFromJson(std::optional<JsonValue> json);
// None when the attribute is absent.
std::optional<std::vector<QString>> parseAutofillHints(const Control& control,
                                                       const QString& attributeName);
