#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "base/json_value.h"
#include "style/color_scheme_lookup.h"
#include "style/decoration.h"
#include "style/widget_state.h"

class Control;

enum class TextBaseline { alphabetic, ideographic };
enum class TextOverflow { clip, fade, ellipsis, visible };
enum class TextDecorationStyle { solid, double_, dotted, dashed, wavy };
enum class TextAlign { left, right, center, justify, start, end };
enum class TextCapitalization { words, sentences, characters, none_ };

// Lines drawn with the text; several combine as bits.
namespace TextDecorationLine {
enum : unsigned { underline = 1, overline = 2, lineThrough = 4 };
}

struct TextStyle {
    std::optional<double> size;
    std::optional<int> weight;
    // The "wght" variation axis, set when the weight was given as "w" and a number.
    std::optional<int> weightVariation;
    bool italic = false;  // false: the inherited style applies
    std::optional<QString> fontFamily;
    std::optional<QColor> color;
    std::optional<QColor> backgroundColor;
    std::optional<double> height;
    std::optional<double> letterSpacing;
    std::optional<double> wordSpacing;
    std::optional<TextBaseline> baseline;
    std::optional<TextOverflow> overflow;
    unsigned decoration = 0;  // TextDecorationLine bits
    std::optional<TextDecorationStyle> decorationStyle;
    std::optional<QColor> decorationColor;
    std::optional<double> decorationThickness;
    std::vector<BoxShadow> shadows;  // color, offset and blur radius are drawn
    // The paint JSON object drawn instead of "color"; read by the canvas paint reader.
    std::optional<QString> foregroundPaintJson;
    bool operator==(const TextStyle&) const = default;
};

// The text styles of the theme's text theme.
enum class TextThemeRole {
    displayLarge,
    displayMedium,
    displaySmall,
    headlineLarge,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    labelLarge,
    labelMedium,
    labelSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
};

// What namedTextStyle needs from the theme in effect.
class TextThemeLookup {
public:
    virtual ~TextThemeLookup() = default;
    virtual std::optional<TextStyle> textStyle(TextThemeRole role) const = 0;
};

// "normal" 400, "bold" 700, "w100" ... "w900"; anything else none.
std::optional<int> parseFontWeight(const std::optional<QString>& text);

std::optional<TextAlign> parseTextAlign(const std::optional<QString>& text,
                                        std::optional<TextAlign> fallback = std::nullopt);
std::optional<TextOverflow> parseTextOverflow(const std::optional<QString>& text,
                                              std::optional<TextOverflow> fallback = std::nullopt);
std::optional<TextBaseline> parseTextBaseline(const std::optional<QString>& text);
TextCapitalization parseTextCapitalization(const std::optional<QString>& text);
std::optional<TextThemeRole> textThemeRoleFromName(const std::optional<QString>& name);

// The theme's text style of that name (any letter case); none for other names.
std::optional<TextStyle> namedTextStyle(const TextThemeLookup* theme, const QString& name);

// A text style object; none for none. Anything but an object (also a "foreground" that is not
// an object) fails the control's build.
std::optional<TextStyle> textStyleFromJson(const ColorSchemeLookup* theme,
                                           std::optional<JsonValue> json);
std::optional<WidgetStateProperty<TextStyle>> widgetStateTextStyleFromJson(
    const ColorSchemeLookup* theme, std::optional<JsonValue> json);

std::optional<TextStyle> parseTextStyle(const ColorSchemeLookup* theme,
                                        const std::optional<QString>& text);
std::optional<TextStyle> parseTextStyle(const ColorSchemeLookup* theme, const Control& control,
                                        const QString& attributeName);
std::optional<WidgetStateProperty<TextStyle>> parseWidgetStateTextStyle(
    const ColorSchemeLookup* theme, const Control& control, const QString& attributeName);
