/*
 * Checks how parseTextStyle turns a JSON object into a TextStyle: weight names and the wght axis,
 * decoration bit combinations, every supported key, and errors for values that are not objects. It
 * also checks the word parsers for alignment, capitalization and baseline, and lookups of theme
 * text styles by role name through a TextThemeLookup. It checks per-state styles read from a
 * control attribute as well. A null theme lookup is passed where no named colors or styles are
 * needed.
 */
#include "style/text_style.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "base/control_build_error.h"

namespace {

// Dereferences the result, so it may only be given JSON that parses to a style.
TextStyle styleOf(const char* json) {
    return *parseTextStyle(nullptr, QString::fromUtf8(json));
}

// expected is the numeric weight, and variation is the value for the font's wght axis, if any.
struct WeightCase {
    const char* weight;
    std::optional<int> expected;
    std::optional<int> variation;
};

class TextStyleWeight : public ::testing::TestWithParam<WeightCase> {};

TEST_P(TextStyleWeight, NamesAndTheWghtAxis) {
    const WeightCase& c = GetParam();
    const TextStyle style =
        styleOf(QString(R"({"weight": "%1"})").arg(c.weight).toUtf8().constData());
    EXPECT_EQ(style.weight, c.expected) << c.weight;
    EXPECT_EQ(style.weightVariation, c.variation) << c.weight;
}

// Only the lower-case "w500" form also sets the wght variation; "W500" sets the weight alone.
// "w450" and "heavy" are not accepted and leave both fields empty.
INSTANTIATE_TEST_SUITE_P(Table, TextStyleWeight,
                         ::testing::Values(WeightCase{"w500", 500, 500},
                                           WeightCase{"W500", 500, std::nullopt},
                                           WeightCase{"bold", 700, std::nullopt},
                                           WeightCase{"NORMAL", 400, std::nullopt},
                                           WeightCase{"w450", std::nullopt, std::nullopt},
                                           WeightCase{"heavy", std::nullopt, std::nullopt}));

TEST(TextStyle, DecorationsCombineInOrder) {
    // The number is a bitmask: 5 is taken as underline together with lineThrough, and 0 as no
    // decoration.
    EXPECT_EQ(styleOf(R"({"decoration": 5})").decoration,
              unsigned(TextDecorationLine::underline | TextDecorationLine::lineThrough));
    EXPECT_EQ(styleOf(R"({"decoration": 0})").decoration, 0u);
    EXPECT_EQ(styleOf(R"({"decoration": 2, "decoration_style": "WAVY"})").decorationStyle,
              TextDecorationStyle::wavy);
    // An unknown decoration style word leaves the field empty rather than picking a default.
    EXPECT_EQ(styleOf(R"({"decoration_style": "zigzag"})").decorationStyle, std::nullopt);
}

TEST(TextStyle, EveryKey) {
    // "letter_spacing" as a string is still read as a number, and the "unknown" key is ignored.
    const TextStyle style = styleOf(R"({"size": 14, "italic": true, "font_family": "Roboto",
        "color": "red", "bgcolor": "#ff000000", "height": 1.5, "letter_spacing": "0.5",
        "word_spacing": 2, "text_baseline": "IDEOGRAPHIC", "overflow": "Ellipsis",
        "decoration_color": "blue", "decoration_thickness": 2,
        "shadow": {"color": "black", "offset": [1, 1], "blur_radius": 3},
        "foreground": {"color": "green", "style": "stroke"}, "unknown": 1})");
    EXPECT_EQ(style.size, 14.0);
    EXPECT_TRUE(style.italic);
    EXPECT_EQ(style.fontFamily, "Roboto");
    EXPECT_EQ(style.color->rgba(), 0xFFF44336u);
    EXPECT_EQ(style.backgroundColor->rgba(), 0xFF000000u);
    EXPECT_EQ(style.height, 1.5);
    EXPECT_EQ(style.letterSpacing, 0.5);
    EXPECT_EQ(style.baseline, TextBaseline::ideographic);
    EXPECT_EQ(style.overflow, TextOverflow::ellipsis);
    ASSERT_EQ(style.shadows.size(), 1u);
    EXPECT_EQ(style.shadows[0].blurRadius, 3.0);
    // The foreground paint is kept as compact JSON text, not parsed into the style.
    EXPECT_EQ(style.foregroundPaintJson, R"({"color":"green","style":"stroke"})");
}

TEST(TextStyle, NonObjectsFailTheBuild) {
    // A style that is not an object, or a foreground that is not an object, fails the build; an
    // absent style gives nullopt.
    EXPECT_THROW(parseTextStyle(nullptr, QString(R"("bold")")), ControlBuildError);
    EXPECT_THROW(parseTextStyle(nullptr, QString(R"({"foreground": "red"})")), ControlBuildError);
    EXPECT_EQ(parseTextStyle(nullptr, std::nullopt), std::nullopt);
}

TEST(TextWords, DefaultsForUnknownWords) {
    EXPECT_EQ(parseTextAlign(QString("JUSTIFY")), TextAlign::justify);
    EXPECT_EQ(parseTextAlign(QString("middle"), TextAlign::start), TextAlign::start);
    EXPECT_EQ(parseTextCapitalization(QString("Words")), TextCapitalization::words);
    EXPECT_EQ(parseTextCapitalization(QString("x")), TextCapitalization::none_);
    // Baseline has no default, so an unknown word gives nullopt.
    EXPECT_EQ(parseTextBaseline(QString("x")), std::nullopt);
}

// Stub lookup that answers size 22 for titleLarge and 14 for every other role.
class SmallTextTheme : public TextThemeLookup {
public:
    std::optional<TextStyle> textStyle(TextThemeRole role) const override {
        TextStyle style;
        style.size = role == TextThemeRole::titleLarge ? 22 : 14;
        return style;
    }
};

TEST(TextTheme, NamesInAnyCase) {
    const SmallTextTheme theme;
    EXPECT_EQ(namedTextStyle(&theme, "TITLELARGE")->size, 22.0);
    EXPECT_EQ(namedTextStyle(&theme, "bodySmall")->size, 14.0);
    // "title" names no role, so no style comes back.
    EXPECT_EQ(namedTextStyle(&theme, "title"), std::nullopt);
    // Without a lookup, no name can resolve.
    EXPECT_EQ(namedTextStyle(nullptr, "bodySmall"), std::nullopt);
}

TEST(TextStyle, PerStateFromControl) {
    // The "" key is the style used when no listed state matches, as the empty state set shows.
    const Control control("_1", "page", "button", std::nullopt, {},
                          {{"textstyle", R"({"hovered": {"size": 20}, "": {"size": 10}})"}});
    const auto style = parseWidgetStateTextStyle(nullptr, control, "textStyle");
    EXPECT_EQ(style->resolve({WidgetState::hovered})->size, 20.0);
    EXPECT_EQ(style->resolve({})->size, 10.0);
}

}  // namespace
