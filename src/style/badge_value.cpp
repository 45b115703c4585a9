/*
 * Reads a control's "badge" attribute into a BadgeValue. parseBadge fetches the text and has
 * readAttributeJson parse it. badgeFromJson then builds the value, resolving colors and text
 * styles against the given theme.
 */
#include "style/badge_value.h"

#include "base/attribute_json.h"
#include "base/control.h"
#include "style/colors.h"
#include "style/numbers.h"

std::optional<BadgeValue> badgeFromJson(const ColorSchemeLookup* theme,
                                        std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    BadgeValue value;
    // A bare string is the label alone; every other field keeps its default, so labelVisible stays
    // true.
    if (isJsonString(*json)) {
        value.text = jsonString(json);
        return value;
    }
    requireJsonObject(*json, "Badge");
    const JsonValue object = *json;
    value.text = textField(object, "text");
    // Both the parse fallback and value_or give true, so a missing label_visible leaves the label
    // shown.
    value.labelVisible = parseBool(jsonField(object, "label_visible"), true).value_or(true);
    value.bgColor = colorFromJson(theme, jsonField(object, "bgcolor"));
    value.textColor = colorFromJson(theme, jsonField(object, "text_color"));
    value.textStyle = textStyleFromJson(theme, jsonField(object, "text_style"));
    value.smallSize = parseDouble(jsonField(object, "small_size"));
    value.largeSize = parseDouble(jsonField(object, "large_size"));
    value.padding = edgeInsetsFromJson(jsonField(object, "padding"));
    value.alignment = alignmentFromJson(jsonField(object, "alignment"));
    value.offset = offsetFromJson(jsonField(object, "offset"));
    return value;
}

std::optional<BadgeValue> parseBadge(const ColorSchemeLookup* theme, const Control& control) {
    return readAttributeJson<BadgeValue>(
        control.attrString(QStringLiteral("badge")),
        [theme](JsonValue root) { return badgeFromJson(theme, root); });
}
