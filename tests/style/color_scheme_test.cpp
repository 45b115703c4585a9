/*
 * Checks that colorSchemeFromSeed builds an opaque color scheme for a seed and a brightness, and
 * that its cache of earlier results never changes an answer. clearColorSchemeCache empties that
 * cache, so a test that calls it first knows its next call computes a fresh scheme. The tests
 * cover separate results for light and dark, a seed's alpha being ignored, and the entries that
 * remain correct after many distinct seeds have been asked for.
 */
#include "style/color_scheme.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb kGreen = 0xff4caf50;

TEST(ColorSchemeFromSeed, CarriesItsBrightnessAndOnlyOpaqueColors) {
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
        // Each scheme records the brightness it was built for, and every role color has alpha 255.
        const ColorScheme scheme = colorSchemeFromSeed(QColor::fromRgba(kGreen), brightness);
        EXPECT_EQ(scheme.brightness, brightness);
        for (const QRgb color : scheme.colors)
            EXPECT_EQ(qAlpha(color), 255);
    }
}

TEST(ColorSchemeFromSeed, LightAndDarkDiffer) {
    const QColor seed = QColor::fromRgba(kGreen);
    const ColorScheme light = colorSchemeFromSeed(seed, Brightness::light);
    const ColorScheme dark = colorSchemeFromSeed(seed, Brightness::dark);
    EXPECT_NE(light[ColorRole::primary], dark[ColorRole::primary]);
    EXPECT_NE(light[ColorRole::surface], dark[ColorRole::surface]);
    // Fixed roles are the same in both.
    EXPECT_EQ(light[ColorRole::primaryFixed], dark[ColorRole::primaryFixed]);
}

// With the cache cleared, the opaque scheme is computed here, and the translucent request must
// then equal it, which means the seed's alpha plays no part in the result.
TEST(ColorSchemeFromSeed, IgnoresTheSeedsAlpha) {
    clearColorSchemeCache();
    const ColorScheme opaque = colorSchemeFromSeed(QColor::fromRgba(kGreen), Brightness::light);
    const ColorScheme translucent =
        colorSchemeFromSeed(QColor::fromRgba(0x204caf50), Brightness::light);
    EXPECT_EQ(translucent, opaque);
}

TEST(ColorSchemeFromSeed, RememberedSchemesEqualFreshOnes) {
    const QColor seed = QColor::fromRgba(0xff673ab7);
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
        // Clearing before each brightness makes the first call a fresh computation and the second
        // a cache hit, so the two must match.
        clearColorSchemeCache();
        const ColorScheme fresh = colorSchemeFromSeed(seed, brightness);
        EXPECT_EQ(colorSchemeFromSeed(seed, brightness), fresh);
    }
    // A light scheme never answers for a dark request of the same seed.
    EXPECT_NE(colorSchemeFromSeed(seed, Brightness::light),
              colorSchemeFromSeed(seed, Brightness::dark));
}

// The loop asks for 198 further seeds after the first one, and the first seed must then give the
// same scheme whether or not it was dropped from the cache.
TEST(ColorSchemeFromSeed, ManyDistinctSeedsStayCorrectPastTheCacheBound) {
    clearColorSchemeCache();
    const ColorScheme first = colorSchemeFromSeed(QColor::fromRgba(0xff000001), Brightness::light);
    for (QRgb i = 2; i < 200; ++i)
        colorSchemeFromSeed(QColor::fromRgba(0xff000000 | i), Brightness::light);
    EXPECT_EQ(colorSchemeFromSeed(QColor::fromRgba(0xff000001), Brightness::light), first);
}

}  // namespace
