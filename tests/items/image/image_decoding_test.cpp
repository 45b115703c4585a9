/*
 * Checks the image helpers. It covers the size to decode at, given a natural and a wanted size,
 * and the dimensions read from encoded bytes. It also covers decoding at full or reduced size, and
 * spotting SVG markup by its namespace attribute.
 */
#include "items/image/image_decoding.h"

#include <gtest/gtest.h>

#include "support/decoration_fixtures.h"

namespace {

// Builds encoded PNG bytes of the given size through the shared fixture, filled green.
QByteArray png(QSize size) {
    return pngBytes(size, Qt::green);
}

}  // namespace

TEST(ImageDecoding, DecodeSizeFollowsTheAspectRatioAndNeverGrows) {
    struct Case {
        QSize natural;
        QSize wanted;
        QSize expected;
    };
    // A single wanted side scales the other by the natural ratio: width 100 of 400x200 gives 100 *
    // 200 / 400 = 50. With both sides given, each is capped by the natural one, so 1000x100
    // becomes 400x100.
    const Case cases[] = {
        {{400, 200}, {}, {400, 200}},           // nothing asked: as it is
        {{400, 200}, {100, 0}, {100, 50}},      // width only
        {{400, 200}, {0, 50}, {100, 50}},       // height only
        {{400, 200}, {100, 100}, {100, 100}},   // both: as asked
        {{400, 200}, {800, 0}, {400, 200}},     // never larger
        {{400, 200}, {1000, 100}, {400, 100}},  // each side bounded
        {{0, 0}, {100, 0}, {}},                 // no image
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeSizeFor(c.natural, c.wanted), c.expected)
            << c.natural.width() << "x" << c.natural.height() << " for " << c.wanted.width() << "x"
            << c.wanted.height();
    }
}

TEST(ImageDecoding, DecodesAtTheAskedSizeFromTheHeaderSize) {
    const QByteArray bytes = png({3000, 1500});
    EXPECT_EQ(encodedImageSize(bytes), QSize(3000, 1500));
    EXPECT_EQ(decodeRasterImage(bytes, {300, 150}).size(), QSize(300, 150));
    EXPECT_EQ(decodeRasterImage(bytes).size(), QSize(3000, 1500));
    EXPECT_TRUE(decodeRasterImage("not an image").isNull());
    EXPECT_FALSE(encodedImageSize("not an image").isValid());
}

TEST(ImageDecoding, SvgIsMarkedByItsNamespaceDeclaration) {
    EXPECT_TRUE(hasSvgNamespace(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"));
    EXPECT_FALSE(hasSvgNamespace(R"(<svg xmlns='http://www.w3.org/2000/svg'/>)"));
    EXPECT_FALSE(hasSvgNamespace(png({2, 2})));
}
