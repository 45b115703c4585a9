/*
 * Builds a "text" control as one paragraph laid out by a single TextLayoutItem, which is reused on
 * every build. The text style is merged in layers: the theme's body-medium style, a theme style by
 * name, the "style" JSON, and then the single attributes. The surface's on-surface colour is used
 * only when no layer gave a colour. The paragraph settings come from the alignment, overflow, wrap
 * and line-limit attributes and from the build's text direction.
 */
#include "controls/text_control.h"

#include "utils/colors.h"
#include "utils/text_style_merge.h"
#include "utils/theme/theme_scope.h"
#include "widgets/text/text_layout_item.h"

TextControl::TextControl() : text_(std::make_unique<TextLayoutItem>()) {}

TextControl::~TextControl() = default;

ItemNode TextControl::build(const ControlBuild& build) {
    logBuild("Text", build.id());
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    // The paragraph starts from the theme's body style, as text does everywhere.
    TextStyle style = theme.textStyle(TextThemeRole::bodyMedium).value_or(TextStyle{});
    const std::optional<QString> styleText = control.attrString(QStringLiteral("style"));
    const std::optional<QString> themeStyle = control.attrString(QStringLiteral("theme_style"));
    // "style" is a theme style name unless it is JSON.
    const bool styleIsName = styleText && !styleText->trimmed().startsWith('{');
    // A name in "style" takes the place of "theme_style", which is read only when "style" is
    // absent or is JSON; an unknown name leaves the style unchanged.
    if (const std::optional<QString> name = styleIsName ? styleText : themeStyle) {
        if (const std::optional<TextStyle> named = getTextStyle(&theme, *name)) {
            style = mergeTextStyle(style, *named);
        }
    }
    if (styleText && !styleIsName) {
        if (const std::optional<TextStyle> json = parseTextStyle(&theme, styleText)) {
            style = mergeTextStyle(style, *json);
        }
    }
    TextStyle attributes;
    attributes.size = control.attrDouble(QStringLiteral("size"));
    attributes.weight = getFontWeight(control.attrString(QStringLiteral("weight")));
    attributes.italic = control.attrBool(QStringLiteral("italic"), false).value_or(false);
    attributes.fontFamily = control.attrString(QStringLiteral("fontFamily"));
    attributes.color = parseColor(&theme, control.attrString(QStringLiteral("color")));
    attributes.backgroundColor = parseColor(&theme, control.attrString(QStringLiteral("bgcolor")));
    style = mergeTextStyle(style, attributes);
    // Only when none of the merged layers set a colour.
    if (!style.color) {
        style.color = theme.roleColor(ColorRole::onSurface);
    }

    ParagraphStyle paragraph;
    // Start alignment and clipping are the defaults passed in for a missing value.
    paragraph.align = *parseTextAlign(control.attrString(QStringLiteral("textAlign")), TextAlign::start);
    paragraph.overflow =
        *parseTextOverflow(control.attrString(QStringLiteral("overflow")), TextOverflow::clip);
    // "noWrap" true turns soft wrapping off; without it, lines wrap.
    paragraph.softWrap = !control.attrBool(QStringLiteral("noWrap"), false).value_or(false);
    if (const std::optional<std::int64_t> lines = control.attrInt(QStringLiteral("maxLines"))) {
        // The 64-bit attribute is narrowed to int.
        paragraph.maxLines = int(*lines);
    }
    paragraph.direction =
        build.direction() == TextDirection::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    text_->setParagraphStyle(paragraph);
    text_->setText(control.attrString(QStringLiteral("value")).value_or(QString()), style);
    return wrappers_.constrained(build, ItemNode::of(text_.get()));
}
