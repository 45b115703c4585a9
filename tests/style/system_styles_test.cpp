/*
 * Checks the readers for system overlay styles, brightness words and floating action button
 * locations, each reading JSON or text with an optional fallback.
 */
#include "style/system_styles.h"

#include <gtest/gtest.h>

#include "base/control_build_error.h"

namespace {

TEST(SystemOverlayStyle, IconBrightnessDefaultsToTheOpposite) {
    const auto document =
        decodeJsonText(R"({"status_bar_icon_brightness": "Dark", "status_bar_color": "red"})");
    // With dark passed, the unset navigation bar icon brightness becomes light; with nothing
    // passed it stays absent.
    const auto style = overlayStyleFromJson(nullptr, document->root, Brightness::dark);
    EXPECT_EQ(style->statusBarIconBrightness, Brightness::dark);
    EXPECT_EQ(style->systemNavigationBarIconBrightness, Brightness::light);
    EXPECT_EQ(style->statusBarBrightness, Brightness::dark);
    EXPECT_EQ(style->statusBarColor->rgba(), 0xFFF44336u);
    const auto none = overlayStyleFromJson(nullptr, document->root, std::nullopt);
    EXPECT_EQ(none->systemNavigationBarIconBrightness, std::nullopt);
}

TEST(Brightness, Words) {
    EXPECT_EQ(parseBrightness(QString("LIGHT")), Brightness::light);
    EXPECT_EQ(parseBrightness(QString("dim"), Brightness::dark), Brightness::dark);
}

TEST(FloatingActionButtonLocation, NamesOffsetsAndFallback) {
    using Location = FloatingActionButtonLocation;
    EXPECT_EQ(parseFloatingActionButtonLocation(QString("endFloat")),
              Location(FloatingActionButtonLocationName::endFloat));
    // Names match as bare text or as a JSON string in any letter case. A two-number list or an x/y
    // object gives a custom offset.
    EXPECT_EQ(parseFloatingActionButtonLocation(QString(R"("MINISTARTTOP")")),
              Location(FloatingActionButtonLocationName::miniStartTop));
    EXPECT_EQ(parseFloatingActionButtonLocation(QString("[16, 16]")),
              Location(CustomFloatingActionButtonLocation{{16, 16}}));
    EXPECT_EQ(parseFloatingActionButtonLocation(QString(R"({"x": 16, "y": 8})")),
              Location(CustomFloatingActionButtonLocation{{16, 8}}));
    const Location fallback = FloatingActionButtonLocationName::centerDocked;
    EXPECT_EQ(parseFloatingActionButtonLocation(QString("somewhere"), fallback), fallback);
    // A bare number is neither a name nor an offset, so it falls back like an unknown name.
    EXPECT_EQ(parseFloatingActionButtonLocation(QString("12"), fallback), fallback);
    EXPECT_EQ(parseFloatingActionButtonLocation(std::nullopt, fallback), fallback);
}

}  // namespace
