/*
 * Builds per-state padding, shape and border-side values from JSON. The readers take an already
 * parsed value, and the parsers fetch a control's attribute through readAttributeJson and pass its
 * root to a reader. Each reader gives parseWidgetStateProperty one value reader, so a plain value
 * stands for every state and an object maps state keys to values.
 */
#include "style/widget_state_values.h"

#include "base/attribute_json.h"
#include "base/control.h"

std::optional<WidgetStateProperty<EdgeInsets>> widgetStateEdgeInsetsFromJson(
    std::optional<JsonValue> json, std::optional<EdgeInsets> fallback) {
    return parseWidgetStateProperty<EdgeInsets>(
        json, [](JsonValue value) { return edgeInsetsFromJson(value); }, fallback);
}

std::optional<WidgetStateProperty<OutlinedBorder>> widgetStateOutlinedBorderFromJson(
    std::optional<JsonValue> json, std::optional<OutlinedBorder> fallback) {
    return parseWidgetStateProperty<OutlinedBorder>(
        json, [](JsonValue value) { return outlinedBorderFromJson(value); }, fallback);
}

std::optional<WidgetStateProperty<BorderSide>> widgetStateBorderSideFromJson(
    const ColorSchemeLookup* theme, std::optional<JsonValue> json,
    std::optional<QColor> defaultColor, std::optional<BorderSide> fallback) {
    const auto readSide = [&](JsonValue value) {
        return borderSideFromJson(theme, value, defaultColor);
    };
    // A border side is itself an object, so one that has a "w" or "c" key is read as a single side
    // for all states rather than as a state map; for example {"w": 2} gives one "default" entry
    // with width 2.
    if (!isJsonAbsent(json) && (jsonField(*json, "w") || jsonField(*json, "c"))) {
        WidgetStateProperty<BorderSide> everyState;
        everyState.entries.push_back({QStringLiteral("default"), readSide(*json)});
        everyState.fallback = fallback;
        return everyState;
    }
    return parseWidgetStateProperty<BorderSide>(json, readSide, fallback);
}

std::optional<WidgetStateProperty<EdgeInsets>> parseWidgetStateEdgeInsets(
    const Control& control, const QString& attributeName) {
    return readAttributeJson<WidgetStateProperty<EdgeInsets>>(
        control.attrString(attributeName),
        [](JsonValue root) { return widgetStateEdgeInsetsFromJson(root); });
}

std::optional<WidgetStateProperty<OutlinedBorder>> parseWidgetStateOutlinedBorder(
    const Control& control) {
    // Always reads the "barShape" attribute; unlike the other parsers, it takes no attribute name.
    return readAttributeJson<WidgetStateProperty<OutlinedBorder>>(
        control.attrString(QStringLiteral("barShape")),
        [](JsonValue root) { return widgetStateOutlinedBorderFromJson(root); });
}

std::optional<WidgetStateProperty<BorderSide>> parseWidgetStateBorderSide(
    const ColorSchemeLookup* theme, const Control& control, const QString& attributeName) {
    // No default color or fallback is passed here, so widgetStateBorderSideFromJson uses the
    // defaults from its declaration.
    return readAttributeJson<WidgetStateProperty<BorderSide>>(
        control.attrString(attributeName),
        [theme](JsonValue root) { return widgetStateBorderSideFromJson(theme, root); });
}
