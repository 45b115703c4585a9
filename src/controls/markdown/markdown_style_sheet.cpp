/*
 * Builds a MarkdownStyleSheet from the theme in scope, and can then lay values from a JSON object
 * over it. markdownStyleSheetFromTheme fills each element from theme text roles and colors.
 * markdownStyleSheetFromJson starts from that result, and a SheetReader overwrites a field only
 * when its key holds a readable value. parseMarkdownStyleSheet reads the JSON text from a control
 * attribute and treats a blank attribute like an absent one.
 */
#include "controls/markdown/markdown_style_sheet.h"

#include "base/control.h"
#include "style/enumerations.h"
#include "style/text_style_merge.h"
#include "style/theme/theme_scope.h"
#include "style/theme/themed_attribute.h"

namespace {

// Material blue 100, the quote's background; blue 900 under a dark theme, whose light text
// would not read on blue 100.
constexpr QRgb kBlockquoteColor = 0xFFBBDEFB;
constexpr QRgb kDarkBlockquoteColor = 0xFF0D47A1;
constexpr double kCornerRadius = 2;
constexpr double kRuleWidth = 5;

TextStyle themeStyle(const ThemeScope& theme, TextThemeRole role) {
    // A theme without the role gives a default style rather than failing.
    return theme.textStyle(role).value_or(TextStyle{});
}

// The style is taken by value, so the caller's style stays unchanged and the changed copy is
// returned.
TextStyle with(TextStyle style, const std::function<void(TextStyle&)>& change) {
    change(style);
    return style;
}

// All four corners get the same radius, kCornerRadius.
BoxDecoration roundedFill(const QColor& color) {
    BoxDecoration decoration;
    decoration.color = color;
    decoration.borderRadius = BorderRadius{kCornerRadius, kCornerRadius, kCornerRadius,
                                           kCornerRadius};
    return decoration;
}

// Alignment names are read as wrap alignments; end and center carry over, and anything else gives
// start.
TextAlign wrapAlign(const std::optional<QString>& name) {
    switch (parseWrapAlignment(name)) {
    case WrapAlignment::end:
        return TextAlign::end;
    case WrapAlignment::center:
        return TextAlign::center;
    default:
        return TextAlign::start;
    }
}

// Reads the keys of one JSON object into sheet fields. Each method leaves the field unchanged when
// its key is missing or unreadable, so theme values survive. It holds references to the theme and
// page, so it must not outlive them.
class SheetReader {
public:
    SheetReader(const ThemeScope& theme, JsonValue json, const AssetLocation& page)
        : theme_(theme), json_(json), page_(page) {}

    void text(std::string_view key, TextStyle& field) const {
        if (std::optional<TextStyle> style = textStyleFromJson(&theme_, jsonField(json_, key))) {
            field = *style;
        }
    }
    void insets(std::string_view key, EdgeInsets& field) const {
        // value_or keeps the field when the JSON gives no insets.
        field = edgeInsetsFromJson(jsonField(json_, key), field).value_or(field);
    }
    void decoration(std::string_view key, std::optional<BoxDecoration>& field) const {
        if (std::optional<BoxDecoration> value =
                boxDecorationFromJson(&theme_, jsonField(json_, key), &page_)) {
            field = value;
        }
    }
    void number(std::string_view key, double& field) const {
        const std::optional<JsonValue> value = jsonField(json_, key);
        // A value that is not a JSON number, such as a numeric string, is ignored.
        if (value && isJsonNumber(*value)) {
            field = value->get_double().value();
        }
    }
    void align(std::string_view key, TextAlign& field) const {
        if (std::optional<QString> name = textField(json_, key)) {
            field = wrapAlign(name);
        }
    }
    void textAlign(std::string_view key, TextAlign& field) const {
        if (std::optional<QString> name = textField(json_, key)) {
            // The current value goes to parseTextAlign as its default.
            field = *parseTextAlign(name, field);
        }
    }

private:
    const ThemeScope& theme_;
    JsonValue json_;
    const AssetLocation& page_;
};

}  // namespace

MarkdownStyleSheet markdownStyleSheetFromTheme(const ThemeScope& scope) {
    const ThemeData& theme = scope.theme();
    const TextStyle body = themeStyle(scope, TextThemeRole::bodyMedium);
    const TextStyle bodyLarge = themeStyle(scope, TextThemeRole::bodyLarge);
    MarkdownStyleSheet sheet;
    sheet.p = body;
    // Links, emphasis and strike-through only add to the style of the text they are in.
    sheet.a.color = scope.roleColor(ColorRole::primary);
    sheet.code = with(body, [&](TextStyle& s) {
        s.fontFamily = QStringLiteral("monospace");
        s.backgroundColor = scope.roleColor(ColorRole::surfaceContainerHighest);
    });
    // Index i is heading level i+1, and levels 4 to 6 all use body large.
    sheet.h = {themeStyle(scope, TextThemeRole::headlineSmall),
               themeStyle(scope, TextThemeRole::titleLarge),
               themeStyle(scope, TextThemeRole::titleMedium),
               bodyLarge,
               bodyLarge,
               bodyLarge};
    sheet.em.italic = true;
    sheet.strong.weight = 700;
    sheet.del.decoration = TextDecorationLine::lineThrough;
    sheet.blockquote = body;
    sheet.img = body;
    sheet.checkbox = with(body, [&](TextStyle& s) { s.color = scope.roleColor(ColorRole::primary); });
    sheet.listBullet = body;
    sheet.tableHead.weight = 600;
    sheet.tableBody = body;
    sheet.tableBorderColor = theme.color(ThemeColor::divider);
    sheet.blockquoteDecoration = roundedFill(
        QColor::fromRgba(scope.isDark() ? kDarkBlockquoteColor : kBlockquoteColor));
    // The code block fill is the card theme's "color" value when it is set, and the theme's card
    // color otherwise.
    const ThemedComponent<ComponentThemeKind::card> card(theme);
    sheet.codeblockDecoration =
        roundedFill(card.valueOr<QColor>("color", theme.color(ThemeColor::card)));
    // Only the first side of the border is set, to a divider-colored line kRuleWidth wide; the
    // other three sides have no line.
    BoxDecoration rule;
    rule.border = Border{BorderSide{theme.color(ThemeColor::divider), kRuleWidth}, std::nullopt,
                         std::nullopt, std::nullopt};
    sheet.horizontalRuleDecoration = rule;
    return sheet;
}

MarkdownStyleSheet markdownStyleSheetFromJson(const ThemeScope& theme, JsonValue json,
                                              const AssetLocation& page) {
    // The function fails before any work when the value is not an object.
    requireJsonObject(json, "mdStyleSheet");
    // Starting from the theme sheet means each key left out keeps the theme's value.
    MarkdownStyleSheet sheet = markdownStyleSheetFromTheme(theme);
    const SheetReader read(theme, json, page);
    read.text("a_text_style", sheet.a);
    read.text("p_text_style", sheet.p);
    read.insets("p_padding", sheet.pPadding);
    read.text("code_text_style", sheet.code);
    static constexpr std::string_view headingStyles[] = {"h1_text_style", "h2_text_style",
                                                         "h3_text_style", "h4_text_style",
                                                         "h5_text_style", "h6_text_style"};
    static constexpr std::string_view headingPaddings[] = {"h1_padding", "h2_padding",
                                                           "h3_padding", "h4_padding",
                                                           "h5_padding", "h6_padding"};
    static constexpr std::string_view headingAligns[] = {"h1_alignment", "h2_alignment",
                                                         "h3_alignment", "h4_alignment",
                                                         "h5_alignment", "h6_alignment"};
    // The arrays are indexed by level minus one, e.g. "h3_padding" sets hPadding[2].
    for (size_t i = 0; i < 6; ++i) {
        read.text(headingStyles[i], sheet.h[i]);
        read.insets(headingPaddings[i], sheet.hPadding[i]);
        read.align(headingAligns[i], sheet.hAlign[i]);
    }
    read.text("em_text_style", sheet.em);
    read.text("strong_text_style", sheet.strong);
    read.text("del_text_style", sheet.del);
    read.text("blockquote_text_style", sheet.blockquote);
    read.text("img_text_style", sheet.img);
    read.text("checkbox_text_style", sheet.checkbox);
    read.number("block_spacing", sheet.blockSpacing);
    read.number("list_indent", sheet.listIndent);
    read.text("list_bullet_text_style", sheet.listBullet);
    read.insets("list_bullet_padding", sheet.listBulletPadding);
    read.text("table_head_text_style", sheet.tableHead);
    read.text("table_body_text_style", sheet.tableBody);
    read.textAlign("table_head_text_align", sheet.tableHeadAlign);
    read.insets("table_padding", sheet.tablePadding);
    read.insets("table_cells_padding", sheet.tableCellsPadding);
    read.decoration("table_cells_decoration", sheet.tableCellsDecoration);
    read.insets("blockquote_padding", sheet.blockquotePadding);
    read.decoration("blockquote_decoration", sheet.blockquoteDecoration);
    read.insets("codeblock_padding", sheet.codeblockPadding);
    read.decoration("codeblock_decoration", sheet.codeblockDecoration);
    read.decoration("horizontal_rule_decoration", sheet.horizontalRuleDecoration);
    read.align("blockquote_alignment", sheet.blockquoteAlign);
    read.align("codeblock_alignment", sheet.codeblockAlign);
    read.align("text_alignment", sheet.textAlign);
    read.align("ordered_list_alignment", sheet.orderedListAlign);
    read.align("unordered_list_alignment", sheet.unorderedListAlign);
    return sheet;
}

std::optional<MarkdownStyleSheet> parseMarkdownStyleSheet(const Control& control,
                                                          const QString& attributeName,
                                                          const ThemeScope& theme,
                                                          const AssetLocation& page) {
    // An absent attribute and one of only whitespace both give no sheet.
    const std::optional<QString> text = control.attrString(attributeName);
    if (!text || text->trimmed().isEmpty()) {
        return std::nullopt;
    }
    // The sheet holds only plain values, so it stays usable after the decoded document is freed on
    // return.
    const std::unique_ptr<JsonDocument> json = decodeJsonText(*text);
    return markdownStyleSheetFromJson(theme, json->root, page);
}
