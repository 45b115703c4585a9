/*
 * Reads text styling from control attributes: names for alignment, overflow, baseline,
 * capitalization and font weight, theme text roles, and whole text style objects from JSON.
 * textStyleFromJson fills a TextStyle field by field, resolving colors and shadows with the color
 * scheme passed in, and parseTextStyle and parseWidgetStateTextStyle feed it an attribute's text
 * through readAttributeJson. namedTextStyle instead maps a role name and asks the text theme for
 * that role's style.
 */
#include "style/text_style.h"

#include "base/attribute_json.h"
#include "base/control.h"
#include "base/control_build_error.h"
#include "base/enum_names.h"
#include "style/colors.h"
#include "style/numbers.h"

namespace {

constexpr EnumName<TextBaseline> baselineNames[] = {
    {"alphabetic", TextBaseline::alphabetic},
    {"ideographic", TextBaseline::ideographic},
};

constexpr EnumName<TextOverflow> overflowNames[] = {
    {"clip", TextOverflow::clip},
    {"fade", TextOverflow::fade},
    {"ellipsis", TextOverflow::ellipsis},
    {"visible", TextOverflow::visible},
};

constexpr EnumName<TextDecorationStyle> decorationStyleNames[] = {
    {"solid", TextDecorationStyle::solid},   {"double", TextDecorationStyle::double_},
    {"dotted", TextDecorationStyle::dotted}, {"dashed", TextDecorationStyle::dashed},
    {"wavy", TextDecorationStyle::wavy},
};

constexpr EnumName<TextAlign> alignNames[] = {
    {"left", TextAlign::left},       {"right", TextAlign::right}, {"center", TextAlign::center},
    {"justify", TextAlign::justify}, {"start", TextAlign::start}, {"end", TextAlign::end},
};

constexpr EnumName<TextCapitalization> capitalizationNames[] = {
    {"words", TextCapitalization::words},
    {"sentences", TextCapitalization::sentences},
    {"characters", TextCapitalization::characters},
    {"none", TextCapitalization::none_},
};

constexpr EnumName<TextThemeRole> textThemeNames[] = {
    {"displayLarge", TextThemeRole::displayLarge},
    {"displayMedium", TextThemeRole::displayMedium},
    {"displaySmall", TextThemeRole::displaySmall},
    {"headlineLarge", TextThemeRole::headlineLarge},
    {"headlineMedium", TextThemeRole::headlineMedium},
    {"headlineSmall", TextThemeRole::headlineSmall},
    {"titleLarge", TextThemeRole::titleLarge},
    {"titleMedium", TextThemeRole::titleMedium},
    {"titleSmall", TextThemeRole::titleSmall},
    {"labelLarge", TextThemeRole::labelLarge},
    {"labelMedium", TextThemeRole::labelMedium},
    {"labelSmall", TextThemeRole::labelSmall},
    {"bodyLarge", TextThemeRole::bodyLarge},
    {"bodyMedium", TextThemeRole::bodyMedium},
    {"bodySmall", TextThemeRole::bodySmall},
};

// Weights are plain numbers rather than an enum; "normal" and "w400" both give 400, "bold" and
// "w700" both 700.
constexpr EnumName<int> weightNames[] = {
    {"normal", 400}, {"bold", 700}, {"w100", 100}, {"w200", 200}, {"w300", 300}, {"w400", 400},
    {"w500", 500},   {"w600", 600}, {"w700", 700}, {"w800", 800}, {"w900", 900},
};

}  // namespace

std::optional<int> parseFontWeight(const std::optional<QString>& text) {
    // No fallback is passed, so a name outside the table, such as "heavy", gives none.
    return enumFromName<int>(text, weightNames);
}

std::optional<TextAlign> parseTextAlign(const std::optional<QString>& text,
                                        std::optional<TextAlign> fallback) {
    return enumFromName<TextAlign>(text, alignNames, fallback);
}

std::optional<TextOverflow> parseTextOverflow(const std::optional<QString>& text,
                                              std::optional<TextOverflow> fallback) {
    return enumFromName<TextOverflow>(text, overflowNames, fallback);
}

std::optional<TextBaseline> parseTextBaseline(const std::optional<QString>& text) {
    return enumFromName<TextBaseline>(text, baselineNames);
}

TextCapitalization parseTextCapitalization(const std::optional<QString>& text) {
    // Unknown or absent means none_, which textFieldFormatters turns into no capitalizer.
    return *enumFromName<TextCapitalization>(text, capitalizationNames, TextCapitalization::none_);
}

std::optional<TextThemeRole> textThemeRoleFromName(const std::optional<QString>& name) {
    return enumFromName<TextThemeRole>(name, textThemeNames);
}

std::optional<TextStyle> namedTextStyle(const TextThemeLookup* theme, const QString& name) {
    const auto role = textThemeRoleFromName(name);
    // A null theme and an unknown name both give none; a known role can still give none when the
    // theme has no style for it.
    if (!theme || !role) {
        return std::nullopt;
    }
    return theme->textStyle(*role);
}

std::optional<TextStyle> textStyleFromJson(const ColorSchemeLookup* theme,
                                           std::optional<JsonValue> json) {
    if (isJsonAbsent(json)) {
        return std::nullopt;
    }
    requireJsonObject(*json, "Text style");
    const JsonValue object = *json;
    TextStyle style;
    // Keys are snake_case, and each absent number or name leaves its field none.
    style.size = parseDouble(jsonField(object, "size"));
    const auto weightText = textField(object, "weight");
    // The text is kept because the branch below needs its spelling, not only the number: "w700"
    // gives weight and variation 700, "bold" weight 700 and no variation.
    style.weight = parseFontWeight(weightText);
    // A lower-case "w" name also drives a variable font's weight axis.
    if (style.weight && weightText->startsWith(QLatin1Char('w'))) {
        style.weightVariation = style.weight;
    }
    // italic is the one plain bool, so an absent value reads as false.
    style.italic = *parseBool(jsonField(object, "italic"), false);
    style.fontFamily = textField(object, "font_family");
    style.color = colorFromJson(theme, jsonField(object, "color"));
    style.backgroundColor = colorFromJson(theme, jsonField(object, "bgcolor"));
    style.height = parseDouble(jsonField(object, "height"));
    style.letterSpacing = parseDouble(jsonField(object, "letter_spacing"));
    style.wordSpacing = parseDouble(jsonField(object, "word_spacing"));
    style.baseline = parseTextBaseline(textField(object, "text_baseline"));
    // Overflow and baseline take no fallback here, so unknown names leave them none.
    style.overflow = parseTextOverflow(textField(object, "overflow"));
    // The decoration is a number of TextDecorationLine bits, 0 when absent.
    const qint64 lines = *parseInt(jsonField(object, "decoration"), 0);
    using namespace TextDecorationLine;
    // Masking keeps only the three known bits: 5 gives underline and line-through, 9 keeps just
    // underline.
    style.decoration = unsigned(lines) & (underline | overline | lineThrough);
    style.decorationStyle = enumFromName<TextDecorationStyle>(textField(object, "decoration_style"),
                                                              decorationStyleNames);
    style.decorationColor = colorFromJson(theme, jsonField(object, "decoration_color"));
    style.decorationThickness = parseDouble(jsonField(object, "decoration_thickness"));
    style.shadows = boxShadowsFromJson(theme, jsonField(object, "shadow"));
    // A missing "foreground" leaves foregroundPaintJson none; the object is kept as JSON text, not
    // parsed here.
    if (const auto foreground = jsonField(object, "foreground")) {
        requireJsonObject(*foreground, "Text style foreground");
        style.foregroundPaintJson = jsonToText(*foreground);
    }
    return style;
}

std::optional<WidgetStateProperty<TextStyle>> widgetStateTextStyleFromJson(
    const ColorSchemeLookup* theme, std::optional<JsonValue> json) {
    // Each per-state value is read by textStyleFromJson with the same color scheme.
    return parseWidgetStateProperty<TextStyle>(
        json, [theme](JsonValue value) { return textStyleFromJson(theme, value); });
}

std::optional<TextStyle> parseTextStyle(const ColorSchemeLookup* theme,
                                        const std::optional<QString>& text) {
    return readAttributeJson<TextStyle>(
        text, [theme](JsonValue root) { return textStyleFromJson(theme, root); });
}

std::optional<TextStyle> parseTextStyle(const ColorSchemeLookup* theme, const Control& control,
                                        const QString& attributeName) {
    // Only the attribute lookup differs from the overload above; the decoding is shared.
    return parseTextStyle(theme, control.attrString(attributeName));
}

std::optional<WidgetStateProperty<TextStyle>> parseWidgetStateTextStyle(
    const ColorSchemeLookup* theme, const Control& control, const QString& attributeName) {
    // Same decoding as widgetStateTextStyleFromJson, starting from the attribute's raw text.
    return readAttributeJson<WidgetStateProperty<TextStyle>>(
        control.attrString(attributeName),
        [theme](JsonValue root) { return widgetStateTextStyleFromJson(theme, root); });
}
