/*
 * Lays one text style over another field by field, and builds the style for text drawn in a
 * control's own foreground by removing the theme's color before the app's style is laid over it.
 */
#include "style/text_style_merge.h"

namespace {

template <typename T>
void take(std::optional<T>& into, const std::optional<T>& value) {
    // An empty value in `over` keeps what `base` had, so `over` can never clear a field back to
    // empty.
    if (value) {
        into = value;
    }
}

}  // namespace

TextStyle mergeTextStyle(const TextStyle& base, const TextStyle& over) {
    TextStyle merged = base;
    take(merged.size, over.size);
    take(merged.weight, over.weight);
    take(merged.weightVariation, over.weightVariation);
    // Italic is ORed, so an italic base stays italic even when `over` is not.
    merged.italic = base.italic || over.italic;
    take(merged.fontFamily, over.fontFamily);
    take(merged.color, over.color);
    take(merged.backgroundColor, over.backgroundColor);
    take(merged.height, over.height);
    take(merged.letterSpacing, over.letterSpacing);
    take(merged.wordSpacing, over.wordSpacing);
    take(merged.baseline, over.baseline);
    take(merged.overflow, over.overflow);
    // Zero counts as no decoration given, so `over` cannot switch off a decoration that `base`
    // has.
    if (over.decoration != 0) {
        merged.decoration = over.decoration;
    }
    take(merged.decorationStyle, over.decorationStyle);
    take(merged.decorationColor, over.decorationColor);
    take(merged.decorationThickness, over.decorationThickness);
    if (!over.shadows.empty()) {
        merged.shadows = over.shadows;
    }
    take(merged.foregroundPaintJson, over.foregroundPaintJson);
    return merged;
}

TextStyle foregroundTextStyle(TextStyle themed, const std::optional<TextStyle>& own) {
    // With no app style the result carries no color at all.
    themed.color.reset();
    return own ? mergeTextStyle(themed, *own) : themed;
}
