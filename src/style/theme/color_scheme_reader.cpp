/*
 * Reads color scheme and text theme overrides from JSON on top of a base value, keeping the base
 * wherever a key is missing, unknown or unreadable.
 */
#include "style/theme/color_scheme_reader.h"

#include "style/colors.h"

ColorScheme parseColorScheme(const ColorScheme& base, JsonValue json,
                             const ColorSchemeLookup* theme) {
    ColorScheme scheme = base;
    if (!isJsonObject(json)) {
        return scheme;
    }
    for (const auto field : jsonObject(json)) {
        const auto role = colorRoleFromKey(field.key);
        if (!role) {
            continue;
        }
        // A value colorFromJson cannot read leaves that role at its base color.
        if (const auto color = colorFromJson(theme, field.value)) {
            scheme[*role] = color->rgba();
        }
    }
    return scheme;
}

TextTheme parseTextTheme(const TextTheme& base, JsonValue json, const ColorSchemeLookup* theme) {
    TextTheme textTheme = base;
    // Walks the roles rather than the object's fields, so fields naming no role are ignored.
    for (size_t i = 0; i < kTextThemeRoleCount; ++i) {
        const auto role = TextThemeRole(i);
        if (auto style = textStyleFromJson(theme, jsonField(json, textThemeRoleKey(role)))) {
            textTheme[role] = std::move(*style);
        }
    }
    return textTheme;
}
