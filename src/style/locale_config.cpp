/*
 * Reads locale settings from a control's JSON attribute into a LocaleConfiguration and turns a
 * LocaleValue into a QLocale. parseLocaleConfiguration hands the attribute text to
 * readAttributeJson, whose callback builds the configuration with localeConfigurationFromJson,
 * which reads each locale entry with localeFromJson. Every text field passes through trimmedText,
 * so a blank field counts as missing.
 */
#include "style/locale_config.h"

#include "base/attribute_json.h"
#include "base/control.h"

namespace {

// Gives the trimmed text of the key, or none when the key has no text or only whitespace; "  US "
// gives "US" and "   " gives none.
std::optional<QString> trimmedText(JsonValue object, std::string_view key) {
    const auto text = textField(object, key);
    if (!text || text->trimmed().isEmpty()) {
        return std::nullopt;
    }
    return text->trimmed();
}

}  // namespace

// Joins language, then script, then country with underscores and skips absent parts: {"zh", script
// "Hant", country "TW"} gives "zh_Hant_TW", and a lone "en" gives "en".
QLocale LocaleValue::toQLocale() const {
    QStringList parts{languageCode};
    if (scriptCode) {
        parts << *scriptCode;
    }
    if (countryCode) {
        parts << *countryCode;
    }
    return QLocale(parts.join(QLatin1Char('_')));
}

LocaleValue localeFromJson(JsonValue json) {
    requireJsonObject(json, "Locale");
    LocaleValue locale;
    locale.languageCode = trimmedText(json, "language_code").value_or(QStringLiteral("und"));
    locale.countryCode = trimmedText(json, "country_code");
    locale.scriptCode = trimmedText(json, "script_code");
    return locale;
}

LocaleConfiguration localeConfigurationFromJson(std::optional<JsonValue> json) {
    LocaleConfiguration configuration;
    if (!isJsonAbsent(json)) {
        requireJsonObject(*json, "Locale configuration");
        const auto supported = jsonField(*json, "supported_locales");
        // A "supported_locales" that is missing or not an array leaves the list empty. Each
        // element goes through localeFromJson, which calls requireJsonObject on it.
        if (supported && isJsonArray(*supported)) {
            for (const JsonValue item : jsonArray(*supported)) {
                configuration.supportedLocales.push_back(localeFromJson(item));
            }
        }
        if (const auto current = jsonField(*json, "current_locale")) {
            configuration.currentLocale = localeFromJson(*current);
        }
    }
    // This runs whether the JSON was absent or listed no locales, so supportedLocales is never
    // empty on return.
    if (configuration.supportedLocales.empty()) {
        configuration.supportedLocales.push_back(
            LocaleValue{QStringLiteral("en"), QStringLiteral("US"), std::nullopt});
    }
    return configuration;
}

std::optional<LocaleConfiguration> parseLocaleConfiguration(const Control& control,
                                                            const QString& attributeName) {
    return readAttributeJson<LocaleConfiguration>(
        control.attrString(attributeName),
        [](JsonValue root) { return std::optional(localeConfigurationFromJson(root)); });
}
