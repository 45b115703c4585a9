/*
 * Checks themeFromJson, which builds ThemeData from a JSON root, a brightness and an optional
 * parent theme. Without a parent, a seed gives a seeded Material 3 scheme, a swatch alone gives a
 * Material 2 swatch scheme, and "{}" equals the absent theme. With a parent, only the keys the
 * child names change, and component themes merge key by key. Bad values fail the build with
 * ControlBuildError. parseTheme and parseCupertinoTheme read the same JSON from a named control
 * attribute. The tests also cover theme mode names and the fallback colors of swatch schemes.
 */
#include "style/theme/theme_parser.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "base/control_build_error.h"
#include "style/color_palettes.h"

namespace {

// Dereferences the lookup, so only known swatch names and shades may be passed.
QColor swatch(const char* name, int shade = 500) {
    return *materialSwatchColor(QString::fromLatin1(name), shade);
}

// Decodes the text, dereferences the document, and passes its root with the brightness and parent
// on to themeFromJson.
ThemeData theme(const char* json, Brightness brightness = Brightness::light,
                const ThemeData* parent = nullptr) {
    const auto document = decodeJsonText(QString::fromUtf8(json));
    return themeFromJson(document->root, brightness, parent);
}

// Exactly one of seed and swatch is set in each case, and it chooses which check the test runs.
struct FreshCase {
    const char* json;
    bool material3;
    const char* seed;    // seeded scheme from this swatch's main color, or
    const char* swatch;  // the primary of the Material 2 swatch scheme
};

class FreshTheme : public testing::TestWithParam<FreshCase> {};

TEST_P(FreshTheme, PicksSeedOrSwatchAndTheMaterialVersion) {
    const FreshCase& c = GetParam();
    // Each case must hold in both brightnesses, with the result's brightness matching the one
    // asked for.
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
        const ThemeData result = theme(c.json, brightness);
        EXPECT_EQ(result.useMaterial3, c.material3) << c.json;
        EXPECT_EQ(result.brightness, brightness);
        if (c.seed) {
            EXPECT_EQ(result.colorScheme, colorSchemeFromSeed(swatch(c.seed), brightness))
                << c.json;
        } else {
            EXPECT_EQ(result.colorScheme.color(ColorRole::primary), swatch(c.swatch)) << c.json;
        }
    }
}

// The seed wins over a swatch, a swatch alone means Material 2 unless use_material3 says
// otherwise, and "{}" gives the seeded Material 3 scheme of "blue".
INSTANTIATE_TEST_SUITE_P(
    Theme, FreshTheme,
    testing::Values(FreshCase{R"({"color_scheme_seed": "green"})", true, "green", nullptr},
                    FreshCase{R"({"color_scheme_seed": "green", "primary_swatch": "red"})", true,
                              "green", nullptr},
                    FreshCase{R"({"primary_swatch": "red"})", false, nullptr, "red"},
                    FreshCase{R"({"primary_swatch": "Red", "use_material3": true})", true, nullptr,
                              "red"},
                    FreshCase{R"({"color_scheme_seed": "green", "use_material3": false})", false,
                              "green", nullptr},
                    FreshCase{"{}", true, "blue", nullptr}));

TEST(Theme, SeedBesideSwatchChangesNothingAndEmptyIsTheAbsentTheme) {
    // A swatch beside a seed changes no part of the theme.
    EXPECT_EQ(theme(R"({"color_scheme_seed": "green"})"),
              theme(R"({"color_scheme_seed": "green", "primary_swatch": "red"})"));
    EXPECT_EQ(theme("{}", Brightness::dark), themeFromJson(std::nullopt, Brightness::dark));
    const ThemeData plain = theme("{}");
    // The default font family also reaches each text theme role, and bodyLarge is 16.
    EXPECT_EQ(plain.fontFamily, "Roboto");
    EXPECT_EQ(plain.textTheme[TextThemeRole::bodyLarge].size, 16.0);
    EXPECT_EQ(plain.textTheme[TextThemeRole::bodyLarge].fontFamily, "Roboto");
    // A swatch theme, which is Material 2, uses 96 for displayLarge.
    EXPECT_EQ(theme(R"({"primary_swatch": "red"})").textTheme[TextThemeRole::displayLarge].size,
              96.0);
    // font_family flows into the text theme roles as well.
    EXPECT_EQ(theme(R"({"font_family": "Inter"})").textTheme[TextThemeRole::titleSmall].fontFamily,
              "Inter");
}

TEST(Theme, ChildOverlayKeepsEverythingItDoesNotName) {
    // The parent uses a seed, so it is Material 3.
    const ThemeData parent = theme(R"({"color_scheme_seed": "green",
        "appbar_theme": {"bgcolor": "red"}, "page_transitions": {"linux": "fadeUpwards"}})");
    // Seed keys are ignored under a parent.
    const ThemeData child = theme(R"({"color_scheme": {"primary": "red", "secondary": "primary"},
        "color_scheme_seed": "blue", "use_material3": false, "appbar_theme": {"elevation": 3}})",
                                  Brightness::light, &parent);
    EXPECT_EQ(child.colorScheme.color(ColorRole::primary), swatch("red"));
    // Role names resolve against the base, not the half-built result.
    EXPECT_EQ(child.colorScheme[ColorRole::secondary], parent.colorScheme[ColorRole::primary]);
    // Every other role must still equal the parent's, so naming two roles may not touch the rest.
    for (size_t i = 0; i < kColorRoleCount; ++i) {
        const auto role = ColorRole(i);
        if (role != ColorRole::primary && role != ColorRole::secondary) {
            EXPECT_EQ(child.colorScheme[role], parent.colorScheme[role]) << colorRoleKey(role);
        }
    }
    // "use_material3": false under a parent leaves the parent's Material 3 in place.
    EXPECT_TRUE(child.useMaterial3);
    // Page transitions not named by the child are inherited whole.
    EXPECT_EQ(child.pageTransitions, parent.pageTransitions);
    const ComponentTheme& appBar = child.component(ComponentThemeKind::appBar);
    // The app bar theme merges key by key: bgcolor comes from the parent and elevation from the
    // child.
    EXPECT_EQ(*appBar.get<QColor>("bgcolor"), swatch("red"));
    EXPECT_EQ(*appBar.get<double>("elevation"), 3.0);
    // The text theme is inherited unchanged when the child names no text keys.
    EXPECT_EQ(child.textTheme, parent.textTheme);
}

TEST(Theme, SurfaceVariantSetsSurfaceContainerHighest) {
    // surface_variant sets only surfaceContainerHighest; surface keeps its own value.
    const ThemeData result = theme(R"({"color_scheme": {"surface_variant": "#102030"}})");
    EXPECT_EQ(result.colorScheme[ColorRole::surfaceContainerHighest], 0xFF102030u);
    EXPECT_NE(result.colorScheme[ColorRole::surface], 0xFF102030u);
}

TEST(Theme, PageTransitionsForOnePlatformResetTheOthersToDefaults) {
    const ThemeData parent = theme(R"({"page_transitions": {"android": "zoom", "ios": "none"}})");
    EXPECT_EQ(parent.pageTransitions[TargetPlatform::android], PageTransition::zoom);
    // Naming page_transitions replaces the parent's map: unnamed platforms go back to their
    // defaults, names match in any case, and the unknown word on linux leaves the same zoom that
    // macos gets by default.
    const ThemeData result = theme(R"({"page_transitions": {"windows": "NONE", "linux": "bogus"}})",
                                   Brightness::light, &parent);
    EXPECT_EQ(result.pageTransitions[TargetPlatform::windows], PageTransition::none_);
    EXPECT_EQ(result.pageTransitions[TargetPlatform::android], PageTransition::fadeUpwards);
    EXPECT_EQ(result.pageTransitions[TargetPlatform::ios], PageTransition::cupertino);
    EXPECT_EQ(result.pageTransitions[TargetPlatform::linux_], PageTransition::zoom);
    EXPECT_EQ(result.pageTransitions[TargetPlatform::macos], PageTransition::zoom);
}

TEST(Theme, StrictFailuresFailTheBuild) {
    // These inputs fail: an unknown swatch name even when the seed wins, a use_material3 that is
    // not a bool, a component theme that is not an object, and a root that is not an object.
    for (const char* json : {R"({"primary_swatch": "nosuchswatch"})",
                             R"({"color_scheme_seed": "green", "primary_swatch": "redd"})",
                             R"({"use_material3": "true"})", R"({"use_material3": 1})",
                             R"({"appbar_theme": 3})", R"({"tooltip_theme": []})", "[1]"}) {
        EXPECT_THROW(theme(json), ControlBuildError) << json;
    }
    const Control control("_1", "page", "container", std::nullopt, {},
                          {{"theme", "{oops"}, {"darktheme", R"({"color_scheme_seed": "red"})"}});
    // Invalid JSON in "theme" fails only that attribute; "darkTheme" on the same control still
    // parses.
    EXPECT_THROW(parseTheme(control, "theme", Brightness::light), ControlBuildError);
    EXPECT_EQ(parseTheme(control, "darkTheme", Brightness::dark).colorScheme,
              colorSchemeFromSeed(swatch("red"), Brightness::dark));
    // The Cupertino bar background comes from the surface color of the seeded scheme.
    EXPECT_EQ(parseCupertinoTheme(control, "darkTheme", Brightness::dark).barBackgroundColor,
              colorSchemeFromSeed(swatch("red"), Brightness::dark).color(ColorRole::surface));
}

TEST(Theme, EnumerationNamesAndComponentRules) {
    // label_type words are matched exactly, so "Selected" is refused and the parent's "all" stays,
    // while menu_position below accepts "Under".
    const ThemeData parent = theme(R"({"navigation_rail_theme": {"label_type": "all"}})");
    const auto labelType = [](const ThemeData& t) {
        return *t.component(ComponentThemeKind::navigationRail).get<QString>("label_type");
    };
    EXPECT_EQ(labelType(theme(R"({"navigation_rail_theme": {"label_type": "selected"}})",
                              Brightness::light, &parent)),
              "selected");
    EXPECT_EQ(labelType(theme(R"({"navigation_rail_theme": {"label_type": "Selected"}})",
                              Brightness::light, &parent)),
              "all");
    const ThemeData popup = theme(R"({"popup_menu_theme": {"menu_position": "Under"}})");
    EXPECT_EQ(
        *popup.component(ComponentThemeKind::popupMenu).get<PopupMenuPosition>("menu_position"),
        PopupMenuPosition::under);

    // An indicator color alone builds no indicator; adding indicator_padding builds an underline
    // indicator of width 2 with the top corners rounded by 2.
    const ThemeData colorOnly = theme(R"({"tabs_theme": {"indicator_color": "red"}})");
    EXPECT_FALSE(colorOnly.component(ComponentThemeKind::tabs).has("indicator"));
    const ThemeData underline =
        theme(R"({"tabs_theme": {"indicator_color": "red", "indicator_padding": 4}})");
    const auto* indicator =
        underline.component(ComponentThemeKind::tabs).get<UnderlineTabIndicator>("indicator");
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->borderSide.color, swatch("red"));
    EXPECT_EQ(indicator->borderSide.width, 2.0);
    EXPECT_EQ(indicator->borderRadius, (BorderRadius{2, 2, 0, 0}));
    EXPECT_EQ(indicator->insets, (EdgeInsets{4, 4, 4, 4}));

    // A bare number for a duration is taken as milliseconds.
    const ThemeData tooltip = theme(R"({"tooltip_theme": {"exit_duration": 500}})");
    EXPECT_EQ(*tooltip.component(ComponentThemeKind::tooltip).get<Duration>("exit_duration"),
              std::chrono::milliseconds(500));
    const ThemeData checkbox =
        theme(R"({"checkbox_theme": {"fill_color": {"selected": "primary"}}})");
    const auto* fill = checkbox.component(ComponentThemeKind::checkbox)
                           .get<WidgetStateProperty<QColor>>("fill_color");
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->resolve({WidgetState::selected}),
              checkbox.colorScheme.color(ColorRole::primary));
}

TEST(Theme, ThemeModeAndSwatchSchemeFallbacks) {
    // Mode names match in any case, and an unknown or absent word gives no mode.
    EXPECT_EQ(parseThemeMode(QString("DARK")), ThemeMode::dark);
    EXPECT_EQ(parseThemeMode(QString("System")), ThemeMode::system);
    EXPECT_FALSE(parseThemeMode(QString("dusk")));
    EXPECT_FALSE(parseThemeMode(std::nullopt));
    // A swatch scheme fills roles it has no colors for from related roles: tertiary from
    // secondary, primaryContainer from primary, and so on.
    const ColorScheme scheme = theme(R"({"primary_swatch": "teal"})").colorScheme;
    EXPECT_EQ(scheme[ColorRole::tertiary], scheme[ColorRole::secondary]);
    EXPECT_EQ(scheme[ColorRole::primaryContainer], scheme[ColorRole::primary]);
    EXPECT_EQ(scheme[ColorRole::surfaceContainerHighest], scheme[ColorRole::surface]);
    EXPECT_EQ(scheme[ColorRole::outline], scheme[ColorRole::onSurface]);
    EXPECT_EQ(scheme[ColorRole::shadow], 0xFF000000u);
    EXPECT_EQ(scheme[ColorRole::onPrimary], 0xFFFFFFFFu);  // teal 500 is a dark color
    // In dark brightness the swatch scheme's secondary is shade 200 of the swatch.
    EXPECT_EQ(theme(R"({"primary_swatch": "teal"})", Brightness::dark)
                  .colorScheme.color(ColorRole::secondary),
              swatch("teal", 200));
}

}  // namespace
