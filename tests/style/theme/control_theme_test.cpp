/*
 * Checks which theme a control adds around its children and how a page builds its light and dark
 * themes. controlTheme reads the "theme" and "darkTheme" attributes and "themeMode". Without a
 * mode it overlays the inherited theme in the inherited brightness. With a mode it starts from
 * that brightness's defaults and ignores the inherited theme. pageThemes gives both page themes,
 * and forMode picks one of them from the mode and the platform brightness.
 */
#include "style/theme/control_theme.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "style/color_palettes.h"

namespace {

// Builds a container under "page" with the given id and attributes, so the id decides whether it
// acts as the page.
Control control(const char* id, ControlAttrs attributes) {
    return Control(id, "page", "container", std::nullopt, {}, std::move(attributes));
}

QColor primaryOf(const ThemeData& theme) {
    return theme.colorScheme.color(ColorRole::primary);
}

TEST(ControlTheme, ModeDecidesBaseAndBrightness) {
    // The inherited theme is the dark default, so an overlay without a mode is made in dark
    // brightness.
    const ThemeData inherited = themeFromJson(std::nullopt, Brightness::dark);
    const QString redPrimary = R"({"color_scheme": {"primary": "red"}})";
    const QColor red = *materialSwatchColor("red", 500);

    // No theme attributes and no mode: nothing added; the page never themes itself here.
    EXPECT_FALSE(controlTheme(control("_1", {}), inherited, Brightness::light));
    // The control with id "page" gets no theme from controlTheme, even with a theme and a mode.
    EXPECT_FALSE(controlTheme(control("page", {{"theme", redPrimary}, {"thememode", "dark"}}),
                              inherited, Brightness::light));

    // Without a mode: an overlay on the inherited theme, in its (dark) brightness, so
    // "darkTheme" is the attribute read.
    const auto overlay =
        controlTheme(control("_1", {{"darktheme", redPrimary}}), inherited, Brightness::light);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(primaryOf(*overlay), red);
    // Roles that the overlay does not name keep the inherited colors.
    EXPECT_EQ(overlay->colorScheme[ColorRole::secondary],
              inherited.colorScheme[ColorRole::secondary]);
    // A "theme" attribute alone still yields a theme, but not the one built from "darkTheme".
    EXPECT_FALSE(controlTheme(control("_1", {{"theme", redPrimary}}), inherited, Brightness::light)
                     .value() == *overlay);

    // With a mode: defaults of that brightness, the inherited theme ignored.
    const auto light =
        controlTheme(control("_1", {{"thememode", "LIGHT"}}), inherited, Brightness::dark);
    // An explicit light mode gives exactly the light defaults, whatever the inherited theme is.
    EXPECT_EQ(*light, themeFromJson(std::nullopt, Brightness::light));
    const auto system =
        controlTheme(control("_1", {{"thememode", "system"}, {"theme", redPrimary}}), inherited,
                     Brightness::light);
    // "system" takes the brightness argument passed in, light here, so the "theme" attribute is
    // read.
    EXPECT_EQ(system->brightness, Brightness::light);
    EXPECT_EQ(primaryOf(*system), red);
}

TEST(ControlTheme, PageDarkThemeFallsBackToThemeInDarkBrightness) {
    const Control page = control("page", {{"theme", R"({"color_scheme_seed": "green"})"}});
    // The seed makes both brightnesses: the dark theme falls back to "theme" when there is no
    // "darkTheme".
    const PageThemes themes = pageThemes(page);
    const QColor green = *materialSwatchColor("green", 500);
    EXPECT_EQ(themes.light.colorScheme, colorSchemeFromSeed(green, Brightness::light));
    EXPECT_EQ(themes.dark.colorScheme, colorSchemeFromSeed(green, Brightness::dark));
    // forMode returns references into the struct; system and no mode follow the platform
    // brightness, while an explicit mode overrides it.
    EXPECT_EQ(&themes.forMode(ThemeMode::system, Brightness::dark), &themes.dark);
    EXPECT_EQ(&themes.forMode(ThemeMode::light, Brightness::dark), &themes.light);
    EXPECT_EQ(&themes.forMode(std::nullopt, Brightness::light), &themes.light);

    // When "darkTheme" is present it is used for dark instead of "theme", and a swatch without a
    // seed gives Material 2.
    const Control both =
        control("page", {{"theme", "{}"}, {"darktheme", R"({"primary_swatch": "red"})"}});
    EXPECT_FALSE(pageThemes(both).dark.useMaterial3);
}

}  // namespace
