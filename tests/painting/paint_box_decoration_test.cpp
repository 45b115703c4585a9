/*
 * Paints each BoxDecoration onto a fresh 200 x 200 white canvas and checks single pixels. A table
 * of PixelCase entries feeds one parameterized test, where each entry builds its decoration, names
 * a canvas point and gives a predicate on that pixel's colour. Separate tests cover images (fit,
 * repeat, opacity, colour filter), the shadow render counter, overflow insets, clip paths and
 * inputs that must not crash. Every pixel coordinate is read against the box at x and y 50 to 150.
 */
#include "painting/paint_box_decoration.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "support/decoration_fixtures.h"
#include "painting/decoration_shape.h"
#include "painting/shadow_cache.h"

namespace {

// A 200 x 200 white canvas with the box at (50, 50, 100, 100).
const QRectF box(50, 50, 100, 100);

// Every call starts from a new white canvas, so no case sees another's paint. The image argument
// defaults to a null QImage for decorations that draw no image.
QImage paint(const BoxDecoration& decoration, const QImage& image = {}) {
    QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    paintBoxDecoration(painter, box, decoration, image);
    return canvas;
}

// The decoration is built lazily inside the test, not when the table is initialized. The predicate
// lets a case demand a near match or only a channel threshold where antialiasing or blur makes
// exact colours unreliable.
struct PixelCase {
    const char* name;
    std::function<BoxDecoration()> decoration;
    QPoint at;
    std::function<bool(QColor)> holds;
};

// Expected colour first, then the sampled one, using near's default tolerance.
bool is(QColor expected, QColor actual) {
    return near(expected, actual);
}

// A yellow fill lets a border-coloured pixel be told apart from the fill behind it.
BoxDecoration withBorder(Border border) {
    BoxDecoration d = solid(Qt::yellow);
    d.border = border;
    return d;
}

// A black shadow with no offset, blur 10 and spread 0 under a white fill, so any darkening can
// only come from the shadow.
BoxDecoration shadowed(BlurStyle style) {
    BoxDecoration d = solid(Qt::white);
    d.shadows = {BoxShadow{Qt::black, {0, 0}, 10, 0, style}};
    return d;
}

// A red to blue gradient with no fill colour, so the sampled colours come from the gradient alone.
BoxDecoration gradient(GradientKind kind) {
    BoxDecoration d;
    d.gradient = twoColorGradient(kind, Qt::red, Qt::blue);
    return d;
}

// Point x 52 lies 2 px inside the left edge and 45 lies outside. With radius 30 the corner arc is
// centred at (80, 80), and (52, 52) is about 39.6 away from it, so that point stays empty. A 4 px
// inside border covers 50 to 54, which puts 52 on the border and 57 on the fill. The shadow point
// 153 is 3 px outside the box and 190 is 40 px out. The sweep points sit just below, just above
// and left of the centre (100, 100).
const PixelCase pixelCases[] = {
    {"colorFillsTheBox",
     [] { return solid(Qt::red); },
     {100, 100},
     [](QColor c) { return is(Qt::red, c); }},
    {"nothingOutside",
     [] { return solid(Qt::red); },
     {45, 100},
     [](QColor c) { return is(Qt::white, c); }},
    {"roundedCornerIsEmpty",
     [] { return solid(Qt::red, 30); },
     {52, 52},
     [](QColor c) { return is(Qt::white, c); }},
    {"roundedEdgeIsFilled",
     [] { return solid(Qt::red, 30); },
     {52, 100},
     [](QColor c) { return is(Qt::red, c); }},
    {"circleCornerIsEmpty",
     [] {
         // The circle shape decides the corner here, not the 5 px radius: the circle has centre
         // (100, 100) and radius 50, and (60, 60) is about 56.6 from the centre.
         BoxDecoration d = solid(Qt::green, 5);
         d.shape = BoxShape::circle;
         return d;
     },
     {60, 60},
     [](QColor c) { return is(Qt::white, c); }},
    {"borderInside",
     [] { return withBorder(uniformBorder(Qt::red, 4)); },
     {52, 100},
     [](QColor c) { return is(Qt::red, c); }},
    {"borderLeavesTheFill",
     [] { return withBorder(uniformBorder(Qt::red, 4)); },
     {57, 100},
     [](QColor c) { return is(Qt::yellow, c); }},
    {"borderOutside",
     [] { return withBorder(uniformBorder(Qt::blue, 4, 1)); },
     {47, 100},
     [](QColor c) { return is(Qt::blue, c); }},
    {"onlyTheBottomSide",
     [] {
         // Only the third side is set, and the expected colour at y 147 shows it is the bottom.
         // Its 6 px band covers 144 to 150.
         return withBorder(Border{{}, {}, BorderSide{Qt::blue, 6}, {}});
     },
     {100, 147},
     [](QColor c) { return is(Qt::blue, c); }},
    {"noTopSide",
     [] {
         return withBorder(Border{{}, {}, BorderSide{Qt::blue, 6}, {}});
     },
     {100, 52},
     [](QColor c) { return is(Qt::yellow, c); }},
    {"mixedSidesKeepTheirColors",
     [] {
         // The first side is set in red, and red at y 52 shows it is the top. It keeps its own
         // colour next to the blue bottom.
         return withBorder(Border{BorderSide{Qt::red, 6}, {}, BorderSide{Qt::blue, 6}, {}});
     },
     {100, 52},
     [](QColor c) { return is(Qt::red, c); }},
    {"shadowDarkensJustOutside",
     [] { return shadowed(BlurStyle::normal); },
     {153, 100},
     [](QColor c) { return c.red() < 200; }},
    {"shadowFadesFarAway",
     [] { return shadowed(BlurStyle::normal); },
     {190, 100},
     [](QColor c) { return c.red() > 250; }},
    {"innerShadowStaysInside",
     [] { return shadowed(BlurStyle::inner); },
     {153, 100},
     [](QColor c) { return is(Qt::white, c); }},
    {"spreadWithoutBlur",
     [] {
         // No blur and a spread of 5 give a hard black band out to x 155, which covers 153.
         BoxDecoration d = solid(Qt::white);
         d.shadows = {BoxShadow{Qt::black, {0, 0}, 0, 5}};
         return d;
     },
     {153, 100},
     [](QColor c) { return is(Qt::black, c); }},
    {"offsetShadow",
     [] {
         // A 20 px shift to the right moves the shadow to x 70 to 170, so x 165 shows shadow past
         // the box's right edge.
         BoxDecoration d = solid(Qt::white);
         d.shadows = {BoxShadow{Qt::black, {20, 0}, 0, 0}};
         return d;
     },
     {165, 100},
     [](QColor c) { return is(Qt::black, c); }},
    {"linearStartsWithTheFirstColor",
     [] { return gradient(GradientKind::linear); },
     {51, 100},
     [](QColor c) { return c.red() > 240 && c.blue() < 20; }},
    {"linearEndsWithTheLastColor",
     [] { return gradient(GradientKind::linear); },
     {148, 100},
     [](QColor c) { return c.blue() > 240 && c.red() < 20; }},
    {"radialCentreIsTheFirstColor",
     [] { return gradient(GradientKind::radial); },
     {100, 100},
     [](QColor c) { return is(Qt::red, c); }},
    {"radialCornerIsTheLastColor",
     [] { return gradient(GradientKind::radial); },
     {52, 52},
     [](QColor c) { return is(Qt::blue, c); }},
    {"sweepHalfWayOpposite",
     [] { return gradient(GradientKind::sweep); },
     {60, 100},
     [](QColor c) { return near(QColor(128, 0, 127), c, 12); }},
    {"sweepStartsClockwiseFromTheRight",
     [] { return gradient(GradientKind::sweep); },
     {140, 110},
     [](QColor c) { return c.red() > 200; }},
    {"sweepEndsJustAboveTheRight",
     [] { return gradient(GradientKind::sweep); },
     {140, 90},
     [](QColor c) { return c.blue() > 200; }},
    {"rotatedLinearRunsTopToBottom",
     [] {
         // The rotation is in radians, so a quarter turn makes the red start at the top edge.
         BoxDecoration d = gradient(GradientKind::linear);
         d.gradient->rotation = 3.14159265 / 2;
         return d;
     },
     {100, 52},
     [](QColor c) { return c.red() > 240; }},
    {"blendModeMixesWithTheCanvas",
     [] {
         // Multiply over the white canvas leaves the source colour unchanged, so red stays red.
         BoxDecoration d = solid(Qt::red);
         d.blendMode = BlendMode::multiply;
         return d;
     },
     {100, 100},
     [](QColor c) { return is(Qt::red, c); }},
    {"dstBlendKeepsTheCanvas",
     [] {
         // The dst mode keeps the destination, so the canvas stays white even though the fill is
         // red.
         BoxDecoration d = solid(Qt::red);
         d.blendMode = BlendMode::dst;
         return d;
     },
     {100, 100},
     [](QColor c) { return is(Qt::white, c); }},
};

class PaintBoxDecorationPixels : public ::testing::TestWithParam<PixelCase> {};

// On failure the message gives the case name, the pixel as ARGB hex and the sampled point.
TEST_P(PaintBoxDecorationPixels, Holds) {
    const PixelCase& c = GetParam();
    const QImage canvas = paint(c.decoration());
    const QColor pixel = canvas.pixelColor(c.at);
    EXPECT_TRUE(c.holds(pixel)) << c.name << ": " << pixel.name(QColor::HexArgb).toStdString()
                                << " at " << c.at.x() << "," << c.at.y();
}

// Test names come from each case's name field, so those names must stay unique and usable as test
// names.
INSTANTIATE_TEST_SUITE_P(Cases, PaintBoxDecorationPixels, ::testing::ValuesIn(pixelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A 10 x 10 image whose top-left 5 x 5 quarter is blue and the rest green. A blue sample means the
// image's top-left quarter landed there.
QImage checker() {
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::green);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            image.setPixelColor(x, y, Qt::blue);
        }
    }
    return image;
}

// The source is set to a non-empty byte array. The pixels actually drawn come from the QImage
// passed to paint.
DecorationImage imageSettings(std::optional<BoxFit> fit,
                              ImageRepeat repeat = ImageRepeat::noRepeat) {
    DecorationImage settings;
    settings.source = QByteArray("bytes");
    settings.fit = fit;
    settings.repeat = repeat;
    return settings;
}

// The fill fit stretches 10 px to 100 px, so the blue quarter covers 50 to 100. That makes (55,
// 55) blue and (145, 145) green.
TEST(PaintBoxDecoration, ImageFillsWithFitAndCentresWithoutIt) {
    BoxDecoration d;
    d.image = imageSettings(BoxFit::fill);
    QImage canvas = paint(d, checker());
    EXPECT_TRUE(near(Qt::blue, canvas.pixelColor(55, 55)));
    EXPECT_TRUE(near(Qt::green, canvas.pixelColor(145, 145)));

    // No fit: scale-down keeps the 10 px image at its size, centred.
    d.image = imageSettings(std::nullopt);
    // Drawn at its native size and centred, the image spans 95 to 105. Its blue quarter is 95 to
    // 100, so (97, 97) is blue, (102, 102) is green and (55, 55) is still the canvas white.
    canvas = paint(d, checker());
    EXPECT_TRUE(near(Qt::white, canvas.pixelColor(55, 55)));
    EXPECT_TRUE(near(Qt::blue, canvas.pixelColor(97, 97)));
    EXPECT_TRUE(near(Qt::green, canvas.pixelColor(102, 102)));
}

TEST(PaintBoxDecoration, ImageRepeatsAcrossTheBoxOnly) {
    BoxDecoration d = solid(Qt::white, 30);
    d.image = imageSettings(BoxFit::none_, ImageRepeat::repeatX);
    const QImage canvas = paint(d, checker());
    // Centred copy at 95..105; tiles to the left and right, not above or below.
    EXPECT_TRUE(near(Qt::blue, canvas.pixelColor(87, 97)));
    // Point (87, 97) falls at (2, 2) in the tile spanning x 85 to 95, a blue spot. Point (97, 87)
    // lies above the centred copy, and with repeatX there is no tile there, so the white fill
    // shows.
    EXPECT_TRUE(near(Qt::white, canvas.pixelColor(97, 87)));
    // The rounded corner clips the tiles.
    EXPECT_TRUE(near(Qt::white, canvas.pixelColor(51, 97)) ||
                near(Qt::green, canvas.pixelColor(51, 103)));
    // Point x 45 lies outside the box, so the tiles stop at the box edge and do not spill onto the
    // canvas.
    EXPECT_TRUE(near(Qt::white, canvas.pixelColor(45, 97)));
}

TEST(PaintBoxDecoration, ImageOpacityAndColorFilter) {
    BoxDecoration d;
    d.image = imageSettings(BoxFit::fill);
    d.image->opacity = 0.5;
    QImage canvas = paint(d, checker());
    // Green at half opacity over white gives about (127, 255, 127).
    EXPECT_TRUE(near(QColor(127, 255, 127), canvas.pixelColor(145, 145)));

    d.image = imageSettings(BoxFit::fill);
    // srcIn with red keeps the image's coverage but replaces every colour, so both the blue and
    // the green quarters read red.
    d.image->colorFilter = ColorFilter{Qt::red, BlendMode::srcIn};
    canvas = paint(d, checker());
    EXPECT_TRUE(near(Qt::red, canvas.pixelColor(55, 55)));
    EXPECT_TRUE(near(Qt::red, canvas.pixelColor(145, 145)));
}

TEST(PaintBoxDecoration, ShadowsAreBlurredOncePerShape) {
    BoxDecoration d = solid(Qt::white);
    d.shadows = {BoxShadow{QColor(1, 2, 3), {3, 3}, 12, 2}};
    // Counting from the value before the paints makes the test independent of shadows rendered by
    // earlier tests. Two identical paints must add exactly one render.
    const int before = shadowRenderCount();
    paint(d);
    paint(d);
    EXPECT_EQ(shadowRenderCount() - before, 1);
}

TEST(PaintBoxDecoration, OverflowCoversShadowsAndOutsideBorders) {
    BoxDecoration d = solid(Qt::white);
    d.shadows = {BoxShadow{Qt::black, {10, 0}, 0, 4}};
    d.border = uniformBorder(Qt::red, 6, 0);
    const EdgeInsets o = decorationOverflow(d);
    EXPECT_EQ(o.left, 3);  // the centred border reaches out further than the shifted shadow
    // On the right the shadow reaches offset 10 plus spread 4, which is 14. On the top only the
    // spread counts, giving 4, which beats the centred border's 3.
    EXPECT_EQ(o.right, 14);
    EXPECT_EQ(o.top, 4);
}

TEST(PaintBoxDecoration, ClipPathFollowsTheShape) {
    BoxDecoration d = solid(Qt::white, 20);
    // The path is in local coordinates of the given size. A 20 px radius leaves (2, 2) outside
    // while the centre is inside.
    QPainterPath path = decorationClipPath(d, QSizeF(100, 50));
    EXPECT_FALSE(path.contains(QPointF(2, 2)));
    EXPECT_TRUE(path.contains(QPointF(50, 25)));
    d.shape = BoxShape::circle;
    // In a 100 x 50 box the circle has radius 25 and is centred at (50, 25). So (20, 25) falls
    // outside and (50, 2) inside.
    path = decorationClipPath(d, QSizeF(100, 50));
    EXPECT_FALSE(path.contains(QPointF(20, 25)));
    EXPECT_TRUE(path.contains(QPointF(50, 2)));
    // Radii larger than the box shrink together, as a stadium.
    d = solid(Qt::white, 400);
    // A radius of 400 is reduced until the ends become half-circles of radius 25. The top edge at
    // (50, 1) stays filled and the corner point (1, 1) does not.
    path = decorationClipPath(d, QSizeF(100, 50));
    EXPECT_TRUE(path.contains(QPointF(50, 1)));
    EXPECT_FALSE(path.contains(QPointF(1, 1)));
    // With no decoration at all the clip path is the whole rectangle.
    EXPECT_TRUE(decorationClipPath(std::nullopt, QSizeF(10, 10)).contains(QPointF(0.5, 0.5)));
}

TEST(PaintBoxDecoration, ToleratesDegenerateInput) {
    // A negative radius, a gradient with no colours, a border far wider than the box, an extreme
    // blur, a hugely negative spread and a cover image all go into one decoration. They are
    // painted into a zero-size box and then into a 10 px box with a 1 x 1 image. The test passes
    // if painting returns without crashing.
    BoxDecoration d = solid(Qt::red, -5);
    d.gradient = Gradient{};  // no colors
    d.border = uniformBorder(Qt::blue, 500);
    d.shadows = {BoxShadow{Qt::black, {0, 0}, 1e6, 0}, BoxShadow{Qt::black, {0, 0}, 3, -1e6}};
    d.image = imageSettings(BoxFit::cover);
    QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    paintBoxDecoration(painter, QRectF(0, 0, 0, 0), d, QImage());
    paintBoxDecoration(painter, QRectF(2, 2, 10, 10), d, QImage(1, 1, QImage::Format_ARGB32));
    SUCCEED();
}

}  // namespace
