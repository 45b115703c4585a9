#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

#include "base/json_value.h"

class Control;

struct LocaleValue {
    QString languageCode = QStringLiteral("und");
    std::optional<QString> countryCode;
    std::optional<QString> scriptCode;
    bool operator==(const LocaleValue&) const = default;

    // "en_US", "zh_Hant_TW": the tag Qt reads.
    QLocale toQLocale() const;
};

struct LocaleConfiguration {
    std::vector<LocaleValue> supportedLocales;  // en-US alone when none are given
    std::optional<LocaleValue> currentLocale;
    bool operator==(const LocaleConfiguration&) const = default;
};

// Texts are trimmed; an empty language is "und", an empty country or script none.
LocaleValue localeFromJson(JsonValue json);
LocaleConfiguration localeConfigurationFromJson(std::optional<JsonValue> json);
// None when the attribute is absent.
std::optional<LocaleConfiguration> parseLocaleConfiguration(const Control& control,
                                                            const QString& attributeName);
