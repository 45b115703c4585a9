/*
 * Resolves the paragraph style of a text control in layers, each merged over the one before. The
 * base is the inherited or theme body style, then come the theme and JSON styles, then the
 * single-value attributes. After that the weight variation is set outright and a missing color is
 * filled in.
 */
#include "controls/display/text_control_style.h"

#include "base/control.h"
#include "style/colors.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"

namespace {

// "style": a theme style name, or text-style JSON; a value that does not read is ignored.
std::optional<TextStyle> ownStyle(const ThemeScope& theme, const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    if (std::optional<TextStyle> named = namedTextStyle(&theme, *text)) {
        return named;
    }
    // Not a theme style name: read as text-style JSON, and a parse that throws leaves no own
    // style.
    try {
        return parseTextStyle(&theme, text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<int> weightVariation(const std::optional<QString>& weight) {
    // Only a weight starting with "w" sets the axis: "w600" gives 600, "bold" none.
    if (!weight || !weight->startsWith(QLatin1Char('w'))) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = weight->mid(1).toDouble(&ok);
    return ok ? int(value) : 0;
}

}  // namespace

TextStyle resolveTextControlStyle(const Control& control, const ThemeScope& theme,
                                  const std::optional<TextStyle>& inherited) {
    const std::optional<TextStyle> own =
        ownStyle(theme, control.attrString(QStringLiteral("style")));
    std::optional<TextStyle> themed;
    if (const std::optional<QString> name = control.attrString(QStringLiteral("theme_style"))) {
        themed = namedTextStyle(&theme, *name);
    }
    // Only with an inherited style; a theme style used at the top keeps its color.
    if (themed && inherited) {
        // Inside a look of its own a theme style sets the type, the ancestor the color.
        themed->color.reset();
    }
    // Both present: the JSON style is laid over the theme style; otherwise whichever exists, or
    // none.
    std::optional<TextStyle> chosen = themed && own ? mergeTextStyle(*themed, *own)
                                      : themed      ? themed
                                                    : own;

    TextStyle attributes;
    attributes.size = control.attrDouble(QStringLiteral("size"));
    const std::optional<QString> weight = control.attrString(QStringLiteral("weight"));
    attributes.weight = parseFontWeight(weight);
    attributes.italic = control.attrBool(QStringLiteral("italic"), false).value_or(false);
    attributes.fontFamily = control.attrString(QStringLiteral("fontFamily"));
    attributes.color = parseColor(&theme, control.attrString(QStringLiteral("color")));
    attributes.backgroundColor = parseColor(&theme, control.attrString(QStringLiteral("bgcolor")));

    // The paragraph starts from the style its ancestors give text, else the theme's body style.
    TextStyle style =
        inherited.value_or(theme.textStyle(TextThemeRole::bodyMedium).value_or(TextStyle{}));
    if (chosen) {
        style = mergeTextStyle(style, *chosen);
    }
    style = mergeTextStyle(style, attributes);
    // Set outright rather than merged, so a weight that does not start with "w" clears any axis a
    // chosen style set.
    style.weightVariation = weightVariation(weight);
    if (!style.color) {
        style.color = theme.roleColor(ColorRole::onSurface);
    }
    return style;
}
