/*
 * Turns the "tooltip" attribute into a TooltipValue. A JSON string becomes a plain text tooltip
 * with a fixed padding and wait. An object is read key by key into a message, a box decoration,
 * placement, text and timing. parseTooltip fetches the attribute text and hands its parsed root to
 * tooltipFromJson, which decides between the two forms.
 */
#include "style/tooltip_value.h"

#include "base/attribute_json.h"
#include "base/control.h"
#include "style/colors.h"
#include "style/numbers.h"

namespace {

constexpr double kTextPadding = 4;
constexpr std::chrono::milliseconds kTextWait{800};
constexpr double kDefaultRadius = 4;
// Default background of an object tooltip when `dark` is false; a dark one gets white.
const QColor kLightBackground = QColor::fromRgba(0xFF616161);  // grey 700
const QColor kDarkBackground = Qt::white;

// Only the message, padding and wait are set, so every other field stays unset and the shown
// tooltip's own defaults apply.
TooltipValue fromText(const QString& message) {
    TooltipValue value;
    value.message = message;
    value.padding = EdgeInsets{kTextPadding, kTextPadding, kTextPadding, kTextPadding};
    value.waitDuration = kTextWait;
    return value;
}

}  // namespace

std::optional<TooltipValue> tooltipFromJson(const ColorSchemeLookup* theme,
                                            std::optional<JsonValue> json, bool dark) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    // A string tooltip skips every object key, so its decoration stays unset.
    if (isJsonString(*json)) {
        return fromText(*jsonString(json));
    }
    // Numbers, bools and arrays stop here, which the header states fails the control's build.
    requireJsonObject(*json, "Tooltip");
    const JsonValue object = *json;
    TooltipValue value;
    // A missing message becomes the empty string, not none.
    value.message = textField(object, "message").value_or(QString());
    const std::optional<BoxShape> shape =
        parseBoxShape(textField(object, "shape"), BoxShape::rectangle);
    // The background always has a value, so an object tooltip always has a box.
    value.decoration = boxDecorationFromDetails(
        parseBlendMode(textField(object, "blend_mode")),
        borderFromJson(theme, jsonField(object, "border")),
        borderRadiusFromJson(
            jsonField(object, "border_radius"),
            BorderRadius{kDefaultRadius, kDefaultRadius, kDefaultRadius, kDefaultRadius}),
        boxShadowsFromJson(theme, jsonField(object, "box_shadow")),
        colorFromJson(theme, jsonField(object, "bgcolor"),
                      dark ? kDarkBackground : kLightBackground),
        gradientFromJson(theme, jsonField(object, "gradient")),
        decorationImageFromJson(theme, jsonField(object, "image"), nullptr), shape);
    value.height = parseDouble(jsonField(object, "height"));
    value.padding = edgeInsetsFromJson(jsonField(object, "padding"));
    value.margin = edgeInsetsFromJson(jsonField(object, "margin"));
    value.verticalOffset = parseDouble(jsonField(object, "vertical_offset"));
    value.preferBelow = parseBool(jsonField(object, "prefer_below"));
    value.textStyle = textStyleFromJson(theme, jsonField(object, "text_style"));
    value.textAlign = parseTextAlign(textField(object, "text_align"));
    // Unlike the text form, an object without "wait_duration" leaves the wait unset instead of
    // taking 800 ms.
    value.waitDuration = durationFromJson(jsonField(object, "wait_duration"));
    value.showDuration = durationFromJson(jsonField(object, "show_duration"));
    value.exitDuration = durationFromJson(jsonField(object, "exit_duration"));
    // value_or(true) keeps tap-to-dismiss on whenever parseBool gives none.
    value.enableTapToDismiss =
        parseBool(jsonField(object, "enable_tap_to_dismiss"), true).value_or(true);
    value.excludeFromSemantics =
        parseBool(jsonField(object, "exclude_from_semantics"), false).value_or(false);
    return value;
}

std::optional<TooltipValue> parseTooltip(const ColorSchemeLookup* theme, const Control& control,
                                         bool dark) {
    return readAttributeJson<TooltipValue>(
        control.attrString(QStringLiteral("tooltip")),
        [theme, dark](JsonValue root) { return tooltipFromJson(theme, root, dark); });
}
