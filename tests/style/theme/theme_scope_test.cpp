/*
 * Checks ThemeScope, a chain of scopes where each either holds a theme or defers to its parent.
 * Color and text style names resolve against the nearest scope that holds a theme. A scope with no
 * theme anywhere above it answers with the default light theme. themeModeBrightness is checked
 * against each mode for a given platform brightness.
 */
#include "style/theme/theme_scope.h"

#include <gtest/gtest.h>

#include "style/colors.h"
#include "style/text_style.h"

namespace {

ThemeData theme(const char* json) {
    const auto document = decodeJsonText(QString::fromUtf8(json));
    return themeFromJson(document->root, Brightness::light);
}

TEST(ThemeScope, NamesResolveAgainstTheNearestTheme) {
    // plain holds no theme, so lookups through it reach page.
    const ThemeScope page(nullptr, theme(R"({"color_scheme": {"primary": "#112233"}})"));
    const ThemeScope plain(&page);
    const ThemeScope themed(&plain, theme(R"({"color_scheme": {"primary": "#445566"},
        "text_theme": {"body_large": {"size": 30}}})"));
    EXPECT_EQ(parseColor(&plain, QString("primary")), QColor(0x11, 0x22, 0x33));
    // ",0.5" sets the opacity to half, which gives alpha 0x80 on the child's own primary.
    EXPECT_EQ(parseColor(&themed, QString("primary,0.5"))->rgba(), 0x80445566u);
    EXPECT_EQ(namedTextStyle(&themed, "BodyLarge")->size, 30.0);
    // The page theme names no text styles, so the default bodyLarge size of 16 comes back.
    EXPECT_EQ(namedTextStyle(&plain, "bodyLarge")->size, 16.0);
    EXPECT_FALSE(namedTextStyle(&plain, "nosuchstyle"));
    // Without any theme above, the default light theme answers.
    const ThemeScope orphan;
    EXPECT_EQ(orphan.theme(), themeFromJson(std::nullopt, Brightness::light));
    EXPECT_FALSE(orphan.isDark());
}

TEST(ThemeScope, ThemeModeBrightness) {
    struct Case {
        std::optional<ThemeMode> mode;
        Brightness platform;
        Brightness expected;
    };
    const Case cases[] = {
        {ThemeMode::light, Brightness::dark, Brightness::light},
        {ThemeMode::dark, Brightness::light, Brightness::dark},
        {ThemeMode::system, Brightness::dark, Brightness::dark},
        {ThemeMode::system, Brightness::light, Brightness::light},
        {std::nullopt, Brightness::dark, Brightness::dark},
    };
    for (const Case& c : cases) {
        // An explicit mode overrides the platform, while system and no mode follow it.
        EXPECT_EQ(themeModeBrightness(c.mode, c.platform), c.expected);
    }
}

}  // namespace
