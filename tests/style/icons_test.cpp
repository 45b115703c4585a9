/*
 * Checks icon-name lookup, the shipped icon fonts and per-state icons. Names match in any letter
 * case, Material first and then Cupertino. A _rounded, _sharp or _outlined suffix picks the
 * Material font style but keeps the same code point. Names with the cupertino_ prefix resolve
 * against the Cupertino table. The font test loads each font resource and confirms it contains the
 * code point that lookup returned.
 */
#include "style/icons.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRawFont>

#include "base/control.h"

namespace {

struct IconCase {
    const char* name;
    std::optional<IconGlyph> expected;
};

class IconLookup : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconLookup, AnyLetterCaseMaterialThenCupertino) {
    EXPECT_EQ(parseIcon(QString::fromLatin1(GetParam().name)), GetParam().expected)
        << GetParam().name;
}

// Code points of the Material Icons font's own codepoints list.
INSTANTIATE_TEST_SUITE_P(
    Table, IconLookup,
    ::testing::Values(IconCase{"add", IconGlyph{IconFont::materialFilled, 0xe145}},
                      IconCase{"ADD", IconGlyph{IconFont::materialFilled, 0xe145}},
                      IconCase{"add_rounded", IconGlyph{IconFont::materialRounded, 0xe145}},
                      IconCase{"add_sharp", IconGlyph{IconFont::materialSharp, 0xe145}},
                      IconCase{"add_outlined", IconGlyph{IconFont::materialOutlined, 0xe145}},
                      IconCase{"ten_k", IconGlyph{IconFont::materialFilled, 0xe951}},
                      IconCase{"onetwothree", IconGlyph{IconFont::materialFilled, 0xeb8d}},
                      IconCase{"threed_rotation", IconGlyph{IconFont::materialFilled, 0xe84d}},
                      IconCase{"zoom_in_map", IconGlyph{IconFont::materialFilled, 0xeb2d}},
                      IconCase{"10k", std::nullopt}, IconCase{"no_such_icon", std::nullopt},
                      IconCase{"", std::nullopt}));

TEST(IconLookup, CupertinoTableAndTableSizes) {
    const auto add = parseIcon(QString("cupertino_add"));
    ASSERT_TRUE(add);
    EXPECT_EQ(add->font, IconFont::cupertino);
    // Cupertino_Plus resolves to the same glyph as cupertino_add, so that table holds more than
    // one name for a glyph and also ignores letter case.
    EXPECT_EQ(parseIcon(QString("Cupertino_Plus")), add);
    EXPECT_TRUE(parseIcon(QString("cupertino_heart_fill")));
    // Every style of the Material font, and every ligature of the iOS-style font.
    EXPECT_GT(materialIconTable().size(), 8000u);
    EXPECT_GT(cupertinoIconTable().size(), 1200u);
}

TEST(IconFonts, ShippedFontsHaveTheGlyphs) {
    for (const auto& [name, font] : {std::pair{"add", IconFont::materialFilled},
                                     std::pair{"add_outlined", IconFont::materialOutlined},
                                     std::pair{"cupertino_heart_fill", IconFont::cupertino}}) {
        const QString family = iconFontFamily(font);
        ASSERT_FALSE(family.isEmpty()) << name;
        // QRawFont reads the font resource directly at pixel size 24, so the check looks at the
        // shipped file itself rather than at whatever font the system would pick for the family.
        const QRawFont raw(iconFontResource(font), 24);
        ASSERT_TRUE(raw.isValid()) << name;
        EXPECT_TRUE(raw.supportsCharacter(parseIcon(QString(name))->codePoint)) << name;
    }
}

TEST(WidgetStateIcon, ThumbIconPerState) {
    // The attribute is stored under a lower-case key while the lookup asks for thumbIcon, so
    // attribute names match regardless of case.
    const Control control(
        "_1", "page", "switch", std::nullopt, {},
        {{"thumbicon", R"({"selected": "check", "": "close", "hovered": "nope"})"}});
    const auto icon = parseWidgetStateIcon(control, QStringLiteral("thumbIcon"));
    ASSERT_TRUE(icon);
    // The empty-string key is the fallback for states with no entry of their own. The hovered
    // entry is chosen over that fallback and yields nothing because its icon name is unknown.
    EXPECT_EQ(icon->resolve({WidgetState::selected}), parseIcon(QString("check")));
    EXPECT_EQ(icon->resolve({}), parseIcon(QString("close")));
    EXPECT_EQ(icon->resolve({WidgetState::hovered}), std::nullopt);
    // A control without the attribute gives no state icon at all.
    EXPECT_FALSE(
        parseWidgetStateIcon(Control("_2", "page", "switch"), QStringLiteral("thumbIcon")));
}

}  // namespace
