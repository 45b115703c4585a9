/*
 * Merges one component theme from theme JSON onto the base theme's component of the same kind.
 * mergeComponentTheme copies the base. It then walks the key specs listed for that kind and sends
 * each field the object gives to readValue, which chooses a reader by the spec's value kind. Any
 * read that succeeds replaces the copy's value. Tabs get one more step after that loop,
 * applyTabIndicator. It runs last so that it can see an indicator_color that was just merged.
 */
#include "style/theme/component_theme_reader.h"

#include "base/control_build_error.h"
#include "base/enum_names.h"
#include "style/colors.h"
#include "style/numbers.h"
#include "style/system_styles.h"
#include "style/theme/color_scheme_reader.h"
#include "style/theme/component_theme_keys.h"
#include "style/theme/theme_data.h"
#include "style/widget_state_values.h"

namespace {

using K = ThemeValueKind;

// A name from a fixed list, kept in the list's spelling.
std::optional<ThemeValue> nameFrom(std::optional<QString> text,
                                   std::initializer_list<const char*> names, bool anyCase) {
    // A missing text gives no value, so the key keeps the base's value.
    if (!text) {
        return std::nullopt;
    }
    // The first listed name that matches wins, and the list's spelling is returned. With anyCase,
    // "LONGPRESS" comes back as "longPress".
    for (const char* name : names) {
        if (text->compare(QLatin1String(name), anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive) ==
            0) {
            return QString::fromLatin1(name);
        }
    }
    return std::nullopt;
}

// Turns a reader's optional result into an optional ThemeValue: a failed read stays empty, so the
// caller leaves that key as it was.
template <typename T>
std::optional<ThemeValue> some(std::optional<T> value) {
    if (!value) {
        return std::nullopt;
    }
    return ThemeValue(std::move(*value));
}

// Returns nothing when the field cannot be read as its kind. The theme is passed as a
// ColorSchemeLookup, so color role names in the field resolve against the base theme.
std::optional<ThemeValue> readValue(ThemeValueKind kind, JsonValue json, const ThemeData& theme) {
    const ColorSchemeLookup* lookup = &theme;
    // Text is made only for the kinds parsed from a name, so the other kinds never convert the
    // JSON to text.
    const auto text = [&] { return std::optional(jsonToText(json)); };
    switch (kind) {
        case K::color:
            return some(colorFromJson(lookup, json));
        case K::stateColor:
            return some(widgetStateColorFromJson(lookup, json));
        case K::textStyle:
            return some(textStyleFromJson(lookup, json));
        case K::stateTextStyle:
            return some(widgetStateTextStyleFromJson(lookup, json));
        case K::shape:
            return some(outlinedBorderFromJson(json));
        case K::stateShape:
            return some(widgetStateOutlinedBorderFromJson(json));
        case K::insets:
            return some(edgeInsetsFromJson(json));
        case K::stateInsets:
            return some(widgetStateEdgeInsetsFromJson(json));
        case K::constraints:
            return some(boxConstraintsFromJson(json));
        case K::borderSide:
            // The side readers are given black as their color argument, unlike the tab indicator,
            // which passes its line color.
            return some(borderSideFromJson(lookup, json, QColor(Qt::black)));
        case K::stateBorderSide:
            return some(widgetStateBorderSideFromJson(lookup, json, QColor(Qt::black)));
        case K::alignment:
            return some(alignmentFromJson(json));
        case K::offset:
            return some(offsetFromJson(json));
        case K::size:
            return some(sizeFromJson(json));
        case K::stateSize:
            return some(parseWidgetStateProperty<SizeValue>(
                json, [](JsonValue value) { return sizeFromJson(value); }));
        case K::duration:
            return some(durationFromJson(json));
        case K::number:
            return some(parseDouble(json));
        case K::stateNumber:
            return some(widgetStateDoubleFromJson(json));
        case K::boolean:
            return some(parseBool(json));
        case K::stateBool:
            return some(parseWidgetStateProperty<bool>(
                json, [](JsonValue value) { return parseBool(value); }));
        case K::cursor:
            return some(parseMouseCursor(text()));
        case K::stateCursor:
            return some(widgetStateMouseCursorFromJson(json));
        case K::icon:
            return some(parseIcon(text()));
        case K::stateIcon:
            return some(widgetStateIconFromJson(json));
        case K::density:
            return some(parseVisualDensity(text()));
        case K::shadows:
            // Shadows are wrapped directly rather than through some, so a given key always
            // replaces the base's value, whatever it holds.
            return ThemeValue(boxShadowsFromJson(lookup, json));
        case K::decoration:
            return some(boxDecorationFromJson(lookup, json, nullptr));
        case K::buttonStyle:
            return some(buttonStyleFromJson(lookup, json));
        case K::menuStyle:
            return some(menuStyleFromJson(lookup, json));
        case K::borderRadius:
            return some(borderRadiusFromJson(json));
        case K::clip:
            return some(parseClip(text()));
        case K::strokeCap:
            return some(parseStrokeCap(text()));
        case K::textAlign:
            return some(parseTextAlign(text()));
        case K::dismissDirection:
            return some(parseDismissDirection(text()));
        case K::mainAxisAlignment:
            return some(parseMainAxisAlignment(text()));
        case K::sliderInteraction:
            return some(parseSliderInteraction(text()));
        case K::popupMenuPosition:
            return some(parsePopupMenuPosition(text()));
        case K::snackBarBehavior:
            return some(parseSnackBarBehavior(text()));
        case K::labelBehavior:
            return some(parseNavigationDestinationLabelBehavior(text()));
        case K::textCapitalization:
            // Like shadows, the capitalization result is wrapped directly, so a given key always
            // overwrites the base's value.
            return ThemeValue(parseTextCapitalization(text()));
        case K::brightness:
            return some(parseBrightness(text()));
        case K::notchShape:
            // Matched case-sensitively. Trigger modes below are the only names here that are
            // matched in any case.
            return nameFrom(text(), {"circular", "auto"}, false);
        case K::railLabelType:
            return nameFrom(text(), {"none", "selected", "all"}, false);
        case K::triggerMode:
            return nameFrom(text(), {"manual", "longPress", "tap"}, true);
        case K::locale:
            // The locale is kept as the field's text without any check.
            return ThemeValue(jsonToText(json));
        case K::colorScheme:
            // The field is checked as an object before it is parsed, and it is parsed over the
            // base theme's own color scheme.
            requireJsonObject(json, "color_scheme");
            return ThemeValue(parseColorScheme(theme.colorScheme, json, lookup));
        // Derived kinds are never read from JSON, so the base's value stays.
        case K::derived:
            return std::nullopt;
    }
    // Reached only for a kind value outside the listed enumerators.
    return std::nullopt;
}

// The tab indicator becomes an underline when any of its three keys is given; otherwise the
// base's indicator stays.
void applyTabIndicator(ComponentTheme& tabs, JsonValue json, const ThemeData& theme) {
    // Any one of the three keys turns on the underline. If none is present, whatever indicator the
    // merge produced stays as it is.
    const bool given = jsonField(json, "indicator_border_radius") ||
                       jsonField(json, "indicator_border_side") ||
                       jsonField(json, "indicator_padding");
    if (!given) {
        return;
    }
    // Reads the merged theme, so an indicator_color given in the same JSON is used. Without one,
    // the scheme's primary color is used.
    const QColor* indicatorColor = tabs.get<QColor>("indicator_color");
    const QColor lineColor =
        indicatorColor ? *indicatorColor : theme.colorScheme.color(ColorRole::primary);
    UnderlineTabIndicator indicator;
    indicator.borderRadius = BorderRadius{2, 2, 0, 0};
    indicator.borderSide = BorderSide{lineColor, 2.0};
    if (const auto radius = borderRadiusFromJson(jsonField(json, "indicator_border_radius"))) {
        indicator.borderRadius = *radius;
    }
    if (const auto side =
            borderSideFromJson(&theme, jsonField(json, "indicator_border_side"), lineColor)) {
        indicator.borderSide = *side;
    }
    if (const auto insets = edgeInsetsFromJson(jsonField(json, "indicator_padding"))) {
        indicator.insets = *insets;
    }
    // Replaces the whole indicator. For example, with only indicator_padding given, the result is
    // a primary-colored 2-wide line with radius {2, 2, 0, 0} and those insets.
    tabs.set("indicator", indicator);
}

}  // namespace

ComponentTheme mergeComponentTheme(ComponentThemeKind kind, const ComponentTheme& base,
                                   JsonValue json, const ThemeData& theme) {
    // Rejects non-objects before any key is read, naming the entry's theme key in the message.
    if (!isJsonObject(json)) {
        throw ControlBuildError(QStringLiteral("Theme entry \"%1\" must be a JSON object")
                                    .arg(QString::fromLatin1(componentThemeKey(kind))));
    }
    // Works on a copy, so the base theme's component stays unchanged for other themes that derive
    // from it.
    ComponentTheme merged = base;
    for (const ThemeKeySpec& spec : componentThemeKeys(kind)) {
        const auto field = jsonField(json, spec.key);
        if (!field) {
            continue;
        }
        // Keys missing from the spec list are never looked at. A value that cannot be read leaves
        // the base's value in place.
        if (auto value = readValue(spec.kind, *field, theme)) {
            merged.set(spec.key, std::move(*value));
        }
    }
    // Only tabs have indicator keys that combine into one value.
    if (kind == ComponentThemeKind::tabs) {
        applyTabIndicator(merged, json, theme);
    }
    return merged;
}
