#pragma once

#include <QString>
#include <array>
#include <optional>

#include "base/asset_source.h"
#include "base/json_value.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/text_style.h"

class Control;
class ThemeScope;

// How every markdown element looks. The theme gives each value (`markdownStyleSheetFromTheme`);
// an "mdStyleSheet" JSON replaces the values it names.
struct MarkdownStyleSheet {
    TextStyle a;
    TextStyle p;
    EdgeInsets pPadding;
    TextStyle code;
    std::array<TextStyle, 6> h;
    std::array<EdgeInsets, 6> hPadding;
    TextStyle em;
    TextStyle strong;
    TextStyle del;
    TextStyle blockquote;
    TextStyle img;
    TextStyle checkbox;
    double blockSpacing = 8;
    double listIndent = 24;
    TextStyle listBullet;
    EdgeInsets listBulletPadding{0, 0, 4, 0};
    TextStyle tableHead;
    TextStyle tableBody;
    TextAlign tableHeadAlign = TextAlign::center;
    EdgeInsets tablePadding{0, 0, 0, 4};
    EdgeInsets tableCellsPadding{16, 8, 16, 8};
    std::optional<BoxDecoration> tableCellsDecoration;
    QColor tableBorderColor;
    EdgeInsets blockquotePadding{8, 8, 8, 8};
    std::optional<BoxDecoration> blockquoteDecoration;
    EdgeInsets codeblockPadding{8, 8, 8, 8};
    std::optional<BoxDecoration> codeblockDecoration;
    std::optional<BoxDecoration> horizontalRuleDecoration;
    TextAlign blockquoteAlign = TextAlign::start;
    TextAlign codeblockAlign = TextAlign::start;
    std::array<TextAlign, 6> hAlign{TextAlign::start, TextAlign::start, TextAlign::start,
                                    TextAlign::start, TextAlign::start, TextAlign::start};
    TextAlign textAlign = TextAlign::start;
    TextAlign orderedListAlign = TextAlign::start;
    TextAlign unorderedListAlign = TextAlign::start;
    bool operator==(const MarkdownStyleSheet&) const = default;
};

// The sheet of the theme in effect: body medium text, headings from headline small down, links
// in the primary color, quotes on a light blue, code on the card color.
MarkdownStyleSheet markdownStyleSheetFromTheme(const ThemeScope& theme);

// The theme's sheet with the keys of the JSON object laid over it ("p_text_style",
// "h1_padding", "blockquote_decoration", ...). Anything but an object fails the build.
MarkdownStyleSheet markdownStyleSheetFromJson(const ThemeScope& theme, JsonValue json,
                                              const AssetLocation& page);

// The sheet of a style-sheet attribute; none when the attribute is absent.
std::optional<MarkdownStyleSheet> parseMarkdownStyleSheet(const Control& control,
                                                          const QString& attributeName,
                                                          const ThemeScope& theme,
                                                          const AssetLocation& page);
