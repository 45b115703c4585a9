/*
 * Checks the color text grammar of hexColorFromString and the helpers built on it. Text may be hex
 * ("#" or "0x" followed by digits), a palette name with an optional shade, or a theme role when a
 * scheme is given, and any of these may take a ",opacity" suffix. Cupertino names follow the
 * scheme's brightness. Bad hex digits throw ControlBuildError, while unknown names give no color.
 * parseColor adds a fallback, darken scales a color, and the widget-state reader parses JSON text
 * into per-state colors.
 */
#include "style/colors.h"

#include <gtest/gtest.h>

#include "base/control_build_error.h"
#include "style/test_color_scheme.h"

namespace {

struct ColorCase {
    const char* text;
    std::optional<QRgb> expected;
};

// Lets gtest print a case as its quoted text in failure messages.
void PrintTo(const ColorCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ColorGrammar : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorGrammar, WithoutTheme) {
    const ColorCase& c = GetParam();
    const std::optional<QColor> color = hexColorFromString(nullptr, QString::fromUtf8(c.text));
    ASSERT_EQ(color.has_value(), c.expected.has_value());
    if (color) {
        EXPECT_EQ(color->rgba(), *c.expected) << std::hex << color->rgba();
    }
}

// Notable rows: shades that do not exist (0, 150 or an overlong number) fall back to the base
// color, a bad opacity is ignored, "2" does not raise alpha, an opacity of 1 replaces an existing
// alpha of 0x80, an uppercase "0X" prefix and an inner space are rejected, and nine hex digits
// keep only the low 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorGrammar,
    ::testing::Values(ColorCase{"", std::nullopt}, ColorCase{"#ff0000", 0xFFFF0000},
                      ColorCase{"#80ff0000", 0x80FF0000}, ColorCase{"0xff0000", 0xFFFF0000},
                      // Three digits are a number, not a shorthand: alpha 0.
                      ColorCase{"#f00", 0x00000F00}, ColorCase{"red", 0xFFF44336},
                      ColorCase{"RED", 0xFFF44336}, ColorCase{"red0", 0xFFF44336},
                      ColorCase{"red100", 0xFFFFCDD2}, ColorCase{"red150", 0xFFF44336},
                      ColorCase{"redaccent700", 0xFFD50000}, ColorCase{"redaccent", 0xFFFF5252},
                      ColorCase{"white54", 0x8AFFFFFF}, ColorCase{"grey350", 0xFFD6D6D6},
                      ColorCase{"grey850", 0xFF303030}, ColorCase{"systemgrey2", 0xFFAEAEB2},
                      ColorCase{"systemgrey", 0xFF8E8E93}, ColorCase{"primary", std::nullopt},
                      ColorCase{"red,0.5", 0x80F44336}, ColorCase{"#80ff0000,1", 0xFFFF0000},
                      ColorCase{"red,abc", 0xFFF44336}, ColorCase{"nosuchcolor,0.5", std::nullopt},
                      ColorCase{"red 100", std::nullopt}, ColorCase{"transparent", 0x00000000},
                      ColorCase{"0XFF0000", std::nullopt}, ColorCase{"red,2", 0xFFF44336},
                      ColorCase{"red99999999999999999999999", 0xFFF44336},
                      ColorCase{"#1ff0000ff", 0xFF0000FF}));

// Unlike unknown names, malformed hex throws; this includes a twenty-digit value, even though a
// nine-digit one is accepted.
TEST(ColorGrammar, BadHexDigitsFailTheBuild) {
    for (const char* text : {"#zzz", "#", "0x", "#12 34", "#0xff", "#11111111111111111111"}) {
        EXPECT_THROW(hexColorFromString(nullptr, QString::fromUtf8(text)), ControlBuildError)
            << text;
    }
}

// Role names ignore case and any shade suffix, "onBackground" reads the onSurface role, and the
// opacity suffix still applies: 0.5 yields alpha 0x80.
TEST(ColorGrammar, ThemeRolesIgnoreTheShadeAndComeFirst) {
    TestColorScheme scheme;
    scheme.roles[int(ColorRole::primary)] = 0xFF123456;
    scheme.roles[int(ColorRole::onSurface)] = 0xFF0000AA;
    EXPECT_EQ(hexColorFromString(&scheme, QString("primary"))->rgba(), 0xFF123456u);
    EXPECT_EQ(hexColorFromString(&scheme, QString("Primary700"))->rgba(), 0xFF123456u);
    EXPECT_EQ(hexColorFromString(&scheme, QString("onBackground,0.5"))->rgba(), 0x800000AAu);
    // "error" is a role, not a palette color.
    scheme.roles[int(ColorRole::error)] = 0xFFAA0000;
    EXPECT_EQ(hexColorFromString(&scheme, QString("error"))->rgba(), 0xFFAA0000u);
}

// With a dark scheme the Cupertino names give their dark values, and with no scheme they give the
// light ones.
TEST(ColorGrammar, CupertinoColorsFollowTheBrightness) {
    TestColorScheme scheme;
    scheme.dark = true;
    EXPECT_EQ(hexColorFromString(&scheme, QString("systemgrey2"))->rgba(), 0xFF636366u);
    EXPECT_EQ(hexColorFromString(&scheme, QString("label"))->rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(hexColorFromString(nullptr, QString("label"))->rgba(), 0xFF000000u);
}

// The fallback is returned for a missing, empty or unknown text, and without a fallback a known
// name still comes back as a color.
TEST(ParseColor, DefaultForNothing) {
    const QColor fallback = QColor::fromRgba(0xFF010203);
    EXPECT_EQ(parseColor(nullptr, std::nullopt, fallback), fallback);
    EXPECT_EQ(parseColor(nullptr, QString(""), fallback), fallback);
    EXPECT_EQ(parseColor(nullptr, QString("nosuch"), fallback), fallback);
    EXPECT_EQ(parseColor(nullptr, QString("blue"))->rgba(), 0xFF2196F3u);
}

// Each color channel is multiplied by 0.6 and rounded: 0xFF to 0x99, 0x64 to 0x3C and 0x01 to
// 0x01, while alpha 0x80 is kept.
TEST(Darken, ScalesChannelsAndKeepsAlpha) {
    EXPECT_EQ(darken(QColor::fromRgba(0x80FF6401)).rgba(), 0x80993C01u);
}

TEST(WidgetStateColor, PlainTextHoldsInEveryState) {
    // The text is JSON, so a plain color must be a quoted JSON string, and it then holds in every
    // state set.
    const auto red = parseWidgetStateColorText(nullptr, QString("\"red\""));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->resolve({})->rgba(), 0xFFF44336u);
    EXPECT_EQ(red->resolve({WidgetState::hovered, WidgetState::pressed})->rgba(), 0xFFF44336u);
    EXPECT_FALSE(parseWidgetStateColorText(nullptr, std::nullopt));
}

TEST(WidgetStateColor, MalformedJsonFailsTheBuild) {
    EXPECT_THROW(parseWidgetStateColorText(nullptr, QString("{\"hovered\": ")), ControlBuildError);
    // Unquoted red is not valid JSON, so it throws instead of being read as a color name.
    EXPECT_THROW(parseWidgetStateColorText(nullptr, QString("red")), ControlBuildError);
}

}  // namespace
