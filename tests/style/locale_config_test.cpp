/*
 * Checks reading a page control's locale configuration attribute into a list of supported locales
 * and an optional current locale.
 */
#include "style/locale_config.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "base/control_build_error.h"

namespace {

// Wraps the JSON in a page control under the lower-case key and reads it back by the camel-case
// name.
std::optional<LocaleConfiguration> configurationOf(const char* json) {
    return parseLocaleConfiguration(
        Control("page", "", "page", std::nullopt, {}, {{"localeconfiguration", json}}),
        QStringLiteral("localeConfiguration"));
}

const LocaleValue enUs{"en", "US", std::nullopt};

TEST(LocaleConfiguration, SupportedAndCurrent) {
    const auto configuration = configurationOf(
        R"({"supported_locales": [{"language_code": " de ", "country_code": "DE"},
                                   {"language_code": "", "country_code": "", "script_code": "Latn"}],
            "current_locale": {"language_code": "de"}})");
    // Codes are trimmed, an empty language becomes und, an empty country becomes absent, and a
    // script code is kept.
    ASSERT_EQ(configuration->supportedLocales.size(), 2u);
    EXPECT_EQ(configuration->supportedLocales[0], (LocaleValue{"de", "DE", std::nullopt}));
    EXPECT_EQ(configuration->supportedLocales[1], (LocaleValue{"und", std::nullopt, "Latn"}));
    EXPECT_EQ(configuration->currentLocale, (LocaleValue{"de", std::nullopt, std::nullopt}));
    EXPECT_EQ(configuration->supportedLocales[0].toQLocale().name(), "de_DE");
}

// An empty supported list falls back to en-US alone. A missing current locale stays absent, and a
// missing attribute gives no configuration. A current locale given as a string fails the build.
TEST(LocaleConfiguration, EmptyListGivesEnUsAndAbsentGivesNone) {
    EXPECT_EQ(configurationOf(R"({"supported_locales": []})")->supportedLocales,
              std::vector<LocaleValue>{enUs});
    EXPECT_EQ(configurationOf("{}")->currentLocale, std::nullopt);
    EXPECT_EQ(parseLocaleConfiguration(Control("page", "", "page"),
                                       QStringLiteral("localeConfiguration")),
              std::nullopt);
    EXPECT_THROW(configurationOf(R"({"current_locale": "de"})"), ControlBuildError);
}

}  // namespace
