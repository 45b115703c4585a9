/*
 * Reads a control's theme attribute into ThemeData. parseTheme decodes the text and passes it to
 * themeFromJson. themeFromJson starts from the parent theme, or from freshBase, which turns the
 * seed keys into a default theme. It then overlays, in order: density, page transitions, color
 * scheme, the two text themes, theme colors and component themes. Those overlays resolve role
 * names against the base, not against the theme being built. The system overlay style reads the
 * new theme, and the iOS-style theme is rebuilt last.
 */
#include "style/theme/theme_parser.h"

#include "base/control.h"
#include "base/control_build_error.h"
#include "base/attribute_json.h"
#include "style/color_palettes.h"
#include "style/colors.h"
#include "base/enum_names.h"
#include "style/system_styles.h"
#include "style/theme/color_scheme_reader.h"
#include "style/theme/component_theme_reader.h"
#include "style/theme/theme_defaults.h"

namespace {

// Names accepted for "themeMode"; any other name gives no mode.
constexpr EnumName<ThemeMode> kThemeModes[] = {
    {"system", ThemeMode::system},
    {"light", ThemeMode::light},
    {"dark", ThemeMode::dark},
};

// JSON names of the page transitions; "none" maps to none_.
constexpr EnumName<PageTransition> kTransitions[] = {
    {"fadeUpwards", PageTransition::fadeUpwards},
    {"openUpwards", PageTransition::openUpwards},
    {"cupertino", PageTransition::cupertino},
    {"zoom", PageTransition::zoom},
    {"none", PageTransition::none_},
    {"predictive", PageTransition::predictive},
    {"fadeForwards", PageTransition::fadeForwards},
};

constexpr const char* kPlatformKeys[kTargetPlatformCount] = {"android", "ios", "linux", "macos",
                                                             "windows"};

// The swatch's name in lower case; an unknown name fails the build.
QString swatchName(JsonValue value) {
    // Lower-cased, so "Blue" and "blue" name the same swatch; a swatch is known when it has shade
    // 500.
    const QString name = jsonToText(value).toLower();
    if (!materialSwatchColor(name, 500)) {
        throw ControlBuildError(
            QStringLiteral("Unknown primary_swatch: %1").arg(jsonToText(value)));
    }
    return name;
}

ThemeData freshBase(std::optional<JsonValue> json, Brightness brightness) {
    ThemeSeed seed;
    seed.brightness = brightness;
    // Read before any theme exists: role names do not resolve here.
    seed.seedColor = colorFromJson(nullptr, jsonField(json, "color_scheme_seed"));
    const auto swatch = jsonField(json, "primary_swatch");
    // A readable seed color overrides the swatch; the swatch counts only without one.
    const bool swatchUsed = swatch && !seed.seedColor;
    if (swatch) {
        seed.swatch = swatchName(*swatch);  // validated even when a seed wins
    }
    // With neither key, blue's shade 500 becomes the seed, so the scheme is generated rather than
    // taken from the swatch.
    if (!seed.seedColor && !swatchUsed) {
        seed.seedColor = materialSwatchColor(QStringLiteral("blue"), 500);
    }
    if (!swatchUsed) {
        seed.swatch = QStringLiteral("blue");
    }
    // Material 3 is on unless a swatch was used. An explicit use_material3 overrides this and must
    // be a JSON bool.
    seed.useMaterial3 = !swatchUsed;
    if (const auto material3 = jsonField(json, "use_material3")) {
        if (!material3->is_bool()) {
            throw ControlBuildError(QStringLiteral("use_material3 must be a bool"));
        }
        seed.useMaterial3 = bool(*material3);
    }
    if (json) {
        // Without JSON the font stays the default one.
        seed.fontFamily = textField(*json, "font_family");
    }
    return defaultTheme(seed);
}

void overlayThemeColors(ThemeData& theme, JsonValue json, const ThemeData& base) {
    for (size_t i = 0; i < kThemeColorCount; ++i) {
        const auto which = ThemeColor(i);
        // Role names resolve against the base. If the same JSON changes color_scheme, a color
        // named by role still gets the base scheme's value.
        if (const auto color = colorFromJson(&base, jsonField(json, themeColorKey(which)))) {
            theme.color(which) = *color;
        }
    }
}

void overlayComponents(ThemeData& theme, JsonValue json, const ThemeData& base) {
    for (size_t i = 0; i < kComponentThemeCount; ++i) {
        const auto kind = ComponentThemeKind(i);
        if (const auto entry = jsonField(json, componentThemeKey(kind))) {
            // Each component merges over the base's component, not over earlier overlays made on
            // `theme`.
            theme.components[i] = mergeComponentTheme(kind, base.components[i], *entry, base);
        }
    }
}

}  // namespace

std::optional<ThemeMode> parseThemeMode(const std::optional<QString>& text) {
    return enumFromName<ThemeMode>(text, kThemeModes);
}

PageTransition parseTransitionsBuilder(const std::optional<QString>& text,
                                       PageTransition fallback) {
    return *enumFromName<PageTransition>(text, kTransitions, fallback);
}

PageTransitions parsePageTransitions(std::optional<JsonValue> json,
                                     const PageTransitions& fallback) {
    // An absent entry keeps the fallback as a whole. When the entry is present, each platform it
    // leaves out takes the built-in default, not the fallback. For example, {"ios": "zoom"} gives
    // fadeUpwards for android and zoom for the other four.
    if (isJsonAbsent(json)) {
        return fallback;
    }
    const PageTransitions defaults;
    PageTransitions transitions;
    for (size_t i = 0; i < kTargetPlatformCount; ++i) {
        transitions.byPlatform[i] =
            parseTransitionsBuilder(textField(*json, kPlatformKeys[i]), defaults.byPlatform[i]);
    }
    return transitions;
}

ThemeData themeFromJson(std::optional<JsonValue> json, Brightness brightness,
                        const ThemeData* parent) {
    // No JSON gives a copy of the parent, or the defaults for this brightness.
    if (isJsonAbsent(json)) {
        return parent ? *parent : freshBase(std::nullopt, brightness);
    }
    if (!isJsonObject(*json)) {
        throw ControlBuildError(QStringLiteral("A theme must be a JSON object"));
    }
    // With a parent, freshBase is skipped, so color_scheme_seed, primary_swatch, use_material3 and
    // font_family have no effect.
    const ThemeData base = parent ? *parent : freshBase(json, brightness);
    ThemeData theme = base;
    if (const auto density = textField(*json, "visual_density")) {
        // The adaptive density is the desktop's own: compact.
        const auto read = parseVisualDensity(density);
        // A density name that cannot be read leaves the base's density.
        if (read) {
            theme.visualDensity =
                *read == VisualDensity::adaptivePlatformDensity ? VisualDensity::compact : *read;
        }
    }
    theme.pageTransitions =
        parsePageTransitions(jsonField(*json, "page_transitions"), base.pageTransitions);
    if (const auto scheme = jsonField(*json, "color_scheme")) {
        theme.colorScheme = parseColorScheme(base.colorScheme, *scheme, &base);
    }
    if (const auto textTheme = jsonField(*json, "text_theme")) {
        theme.textTheme = parseTextTheme(base.textTheme, *textTheme, &base);
    }
    if (const auto textTheme = jsonField(*json, "primary_text_theme")) {
        theme.primaryTextTheme = parseTextTheme(base.primaryTextTheme, *textTheme, &base);
    }
    overlayThemeColors(theme, *json, base);
    overlayComponents(theme, *json, base);
    if (const auto overlay = jsonField(*json, "system_overlay_style")) {
        // Unlike the other overlays, this reads the theme built so far and takes the requested
        // brightness.
        theme.systemOverlayStyle = overlayStyleFromJson(&theme, *overlay, brightness);
    }
    // Rebuilt last, so that the iOS-style theme reflects the overlaid scheme, scaffold color and
    // text theme instead of the base's.
    theme.cupertino = cupertinoThemeFrom(theme);
    return theme;
}

ThemeData parseTheme(const Control& control, const QString& attributeName, Brightness brightness,
                     const ThemeData* parent) {
    const auto text = control.attrString(attributeName);
    if (!text) {
        // A missing attribute is handled the same as absent JSON.
        return themeFromJson(std::nullopt, brightness, parent);
    }
    const auto document = decodeJsonText(*text);
    return themeFromJson(document->root, brightness, parent);
}

CupertinoThemeData parseCupertinoTheme(const Control& control, const QString& attributeName,
                                       Brightness brightness) {
    // Builds a whole theme with no parent and keeps only its iOS-style part.
    return parseTheme(control, attributeName, brightness).cupertino;
}
