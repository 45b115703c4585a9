/*
 * Parses a control's "style" attribute into a ButtonStyle. parseButtonStyle reads the text through
 * readAttributeJson, and buttonStyleFromJson builds each field with the per-state helpers. For the
 * colors, elevation, padding, side and shape, the caller's ButtonStyleDefaults are passed to those
 * helpers as fallbacks.
 */
#include "style/button_style.h"

#include "base/attribute_json.h"
#include "base/control.h"
#include "base/enum_names.h"
#include "style/colors.h"
#include "style/numbers.h"
#include "style/style_keys.h"
#include "style/widget_state_values.h"

namespace {

constexpr EnumName<VisualDensity> densityNames[] = {
    {"adaptivePlatformDensity", VisualDensity::adaptivePlatformDensity},
    {"comfortable", VisualDensity::comfortable},
    {"compact", VisualDensity::compact},
    {"standard", VisualDensity::standard},
};

}  // namespace

// Looks the text up in densityNames through enumFromName.
std::optional<VisualDensity> parseVisualDensity(const std::optional<QString>& text) {
    return enumFromName<VisualDensity>(text, densityNames);
}

std::optional<ButtonStyle> buttonStyleFromJson(const ColorSchemeLookup* theme,
                                               std::optional<JsonValue> json,
                                               const ButtonStyleDefaults& defaults) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Button style");
    const JsonValue object = *json;
    // Shorthand for the color keys: each call reads one field and passes it on with the theme and
    // the caller's default for that key.
    const auto color = [&](std::string_view key, std::optional<QColor> fallback) {
        return widgetStateColorFromJson(theme, jsonField(object, key), fallback);
    };
    ButtonStyle style;
    style.foregroundColor = color("color", defaults.foregroundColor);
    style.backgroundColor = color("bgcolor", defaults.backgroundColor);
    style.overlayColor = color("overlay_color", defaults.overlayColor);
    style.shadowColor = color("shadow_color", defaults.shadowColor);
    style.surfaceTintColor = color("surface_tint_color", defaults.surfaceTintColor);
    // There is no icon-color default of its own: it reuses the foreground default, so a white
    // foreground default also gives white icons.
    style.iconColor = color("icon_color", defaults.foregroundColor);
    style.elevation = parseWidgetStateProperty<double>(
        jsonField(object, "elevation"), [](JsonValue value) { return parseDouble(value, 0.0); },
        defaults.elevation);
    style.padding = widgetStateEdgeInsetsFromJson(jsonField(object, "padding"), defaults.padding);
    // Besides defaults.side, the helper gets a default side color taken from
    // outlineSideColor(theme).
    style.side = widgetStateBorderSideFromJson(theme, jsonField(object, "side"),
                                               outlineSideColor(theme), defaults.side);
    style.shape = widgetStateOutlinedBorderFromJson(jsonField(object, "shape"), defaults.shape);
    // text_style, icon_size and mouse_cursor take no caller default.
    style.textStyle = widgetStateTextStyleFromJson(theme, jsonField(object, "text_style"));
    style.iconSize = widgetStateDoubleFromJson(jsonField(object, "icon_size"));
    style.mouseCursor = widgetStateMouseCursorFromJson(jsonField(object, "mouse_cursor"));
    // An integer count of milliseconds; when it is absent the field stays empty.
    if (const auto duration = parseInt(jsonField(object, "animation_duration"))) {
        style.animationDuration = std::chrono::milliseconds(*duration);
    }
    style.alignment = alignmentFromJson(jsonField(object, "alignment"));
    style.enableFeedback = parseBool(jsonField(object, "enable_feedback"));
    style.visualDensity = parseVisualDensity(textField(object, "visual_density"));
    return style;
}

std::optional<ButtonStyle> parseButtonStyle(const ColorSchemeLookup* theme, const Control& control,
                                            const ButtonStyleDefaults& defaults) {
    return readAttributeJson<ButtonStyle>(
        control.attrString(QStringLiteral("style")),
        [&](JsonValue root) { return buttonStyleFromJson(theme, root, defaults); });
}
