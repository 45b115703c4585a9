/*
 * Checks the decoration parsers, which turn JSON text into border sides, borders, shapes, shadows,
 * gradients, box decorations, images and filters, as well as the gradient stop helpers. Each
 * parser fills unstated fields with fixed defaults, and it drops values that have no effect given
 * the rest of the decoration. Enum names are sometimes matched without regard to case and
 * sometimes not. An image source relative to the page is resolved against the page's
 * AssetLocation, and base64 data takes precedence over "src".
 */
#include "style/decoration.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/control_build_error.h"
#include "base/debug_print.h"
#include "style/gradient_stops.h"
#include "style/test_color_scheme.h"

namespace {

// The page URL against which relative image sources are resolved.
const AssetLocation page{QUrl("http://localhost:8550/app"), QString()};

// An empty object gives a black side 1 wide with stroke alignment -1; "c", "w" and "sa" set the
// color, width and alignment.
TEST(BorderSide, DefaultsAreBlackOneWideInside) {
    const auto side = parseBorderSide(nullptr, QString("{}"));
    EXPECT_EQ(*side, (BorderSide{Qt::black, 1.0, -1.0}));
    const auto colored = parseBorderSide(nullptr, QString(R"({"c": "red", "w": 2, "sa": 0})"));
    EXPECT_EQ(*colored, (BorderSide{QColor::fromRgba(0xFFF44336), 2.0, 0.0}));
}

TEST(Border, OnlyTheGivenSides) {
    // Only the sides present are created, and a side without "c" takes the color passed as the
    // last argument.
    const auto border = parseBorder(nullptr, QString(R"({"b": {"w": 2}})"), QColor(Qt::blue));
    ASSERT_TRUE(border);
    EXPECT_FALSE(border->top || border->left || border->right);
    EXPECT_EQ(border->bottom->width, 2.0);
    EXPECT_EQ(border->bottom->color, QColor(Qt::blue));
}

// A single radius applies to all four corners, and the shape type is case sensitive, so "Circle"
// parses to nothing.
TEST(OutlinedBorder, KindsAndRadius) {
    EXPECT_EQ(parseOutlinedBorder(QString(R"({"type": "roundedRectangle", "radius": 6})"))->radius,
              (BorderRadius{6, 6, 6, 6}));
    // A circle has no radius, whatever is given.
    const auto circle = parseOutlinedBorder(QString(R"({"type": "circle", "radius": 6})"));
    EXPECT_EQ(circle->kind, OutlinedShapeKind::circle);
    EXPECT_EQ(circle->radius, BorderRadius{});
    EXPECT_EQ(parseOutlinedBorder(QString(R"({"type": "Circle"})")), std::nullopt);
}

TEST(BoxShadow, DefaultsListsAndBlurStyle) {
    // A single object becomes a list of one shadow, using black, no spread and the normal blur
    // style for the fields it leaves out.
    const auto one = parseBoxShadow(nullptr, QString(R"({"blur_radius": 4, "offset": [1, 2]})"));
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ((*one)[0], (BoxShadow{Qt::black, {1, 2}, 4, 0, BlurStyle::normal}));
    const auto two = parseBoxShadow(nullptr, QString(R"([{"blur_style": "outer"}, {}])"));
    ASSERT_EQ(two->size(), 2u);
    EXPECT_EQ((*two)[0].blurStyle, BlurStyle::outer);
    // The blur style is case sensitive and throws on "Outer", whereas the tile mode and blend mode
    // accept upper case.
    EXPECT_THROW(parseBoxShadow(nullptr, QString(R"({"blur_style": "Outer"})")), ControlBuildError);
}

TEST(Gradient, KindsDefaultsAndTileMode) {
    // A linear gradient runs from the left center to the right center by default, and a stop that
    // is not a number ("x") is dropped.
    const auto linear = parseGradient(
        nullptr, QString(R"({"type": "linear", "colors": ["red", "#0000ff"], "tile_mode": "MIRROR",
                           "stops": [0, "x", 1]})"));
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->begin, (Alignment{-1, 0}));
    EXPECT_EQ(linear->end, (Alignment{1, 0}));
    EXPECT_EQ(linear->tileMode, TileMode::mirror);
    EXPECT_EQ(linear->stops, (std::vector<double>{0, 1}));
    EXPECT_EQ(linear->colors.size(), 2u);
    // The type is case sensitive, so "Linear" gives no gradient at all.
    EXPECT_EQ(parseGradient(nullptr, QString(R"({"type": "Linear", "colors": []})")), std::nullopt);
    const auto radial = parseGradient(nullptr, QString(R"({"type": "radial", "colors": []})"));
    EXPECT_EQ(radial->radius, 0.5);
    EXPECT_FALSE(radial->focal);
    // A color that does not parse inside "colors" throws.
    EXPECT_THROW(parseGradient(nullptr, QString(R"({"type": "sweep", "colors": ["nosuch"]})")),
                 ControlBuildError);
}

TEST(BoxDecoration, CircleDropsRadiusAndBlendNeedsColorOrGradient) {
    // A circle drops the border radius, and a blend mode is dropped when there is neither a color
    // nor a gradient to blend.
    const auto circle = parseBoxDecoration(
        nullptr, QString(R"({"shape": "circle", "border_radius": 8, "blend_mode": "multiply"})"),
        &page);
    EXPECT_EQ(circle->shape, BoxShape::circle);
    EXPECT_FALSE(circle->borderRadius);
    EXPECT_FALSE(circle->blendMode);
    const auto tinted = parseBoxDecoration(
        nullptr, QString(R"({"color": "red", "blend_mode": "MULTIPLY"})"), &page);
    EXPECT_EQ(tinted->blendMode, BlendMode::multiply);
    // With every detail empty there is no decoration; a blend mode with nothing to blend is
    // dropped here too, as above.
    EXPECT_EQ(boxDecorationFromDetails({}, {}, {}, {}, {}, {}, {}, {}), std::nullopt);
    EXPECT_EQ(boxDecorationFromDetails(BlendMode::plus, {}, BorderRadius{1, 1, 1, 1}, {}, {}, {},
                                       {}, BoxShape::circle)
                  ->blendMode,
              std::nullopt);
}

TEST(DecorationImage, NeedsASource) {
    EXPECT_EQ(parseDecorationImage(nullptr, QString(R"({"fit": "cover", "opacity": 0.5})"), &page),
              std::nullopt);
    // Without page arguments "src" is ignored.
    EXPECT_EQ(parseDecorationImage(nullptr, QString(R"({"src": "a.png"})"), nullptr), std::nullopt);
    const auto image =
        parseDecorationImage(nullptr, QString(R"({"src": " img/a.png ", "fit": "COVER"})"), &page);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->fit, BoxFit::cover);
    EXPECT_EQ(std::get<AssetSrc>(image->source),
              (AssetSrc{"http://localhost:8550/app/img/a.png", false}));
}

// Valid base64 becomes the image bytes; when the base64 fails to decode, "src" is used instead and
// one debug line is logged.
TEST(DecorationImage, Base64FirstThenSrcWithALogLine) {
    const auto bytes = parseDecorationImage(nullptr, QString(R"({"src_base64": "aGk="})"), &page);
    EXPECT_EQ(std::get<QByteArray>(bytes->source), QByteArray("hi"));
    QStringList lines;
    // The sink captures debug lines only while printing is enabled, and both settings are reset
    // afterwards so later tests print nothing.
    setDebugPrintEnabled(true);
    setDebugPrintSink([&](const QString& line) { lines << line; });
    const auto fallback = parseDecorationImage(
        nullptr, QString(R"({"src_base64": "%%%", "src": "https://x/y.png"})"), &page);
    setDebugPrintSink(nullptr);
    setDebugPrintEnabled(false);
    EXPECT_EQ(std::get<AssetSrc>(fallback->source), (AssetSrc{"https://x/y.png", false}));
    EXPECT_EQ(lines, QStringList{"parseImageSource failed decoding srcBase64"});
}

TEST(Filters, ColorFilterNeedsBothAndBlurShapes) {
    EXPECT_EQ(parseColorFilter(QString(R"({"color": "red"})"), nullptr), std::nullopt);
    EXPECT_EQ(
        parseColorFilter(QString(R"({"color": "red", "blend_mode": "srcIn"})"), nullptr)->blendMode,
        BlendMode::srcIn);
    // A number gives the same sigma on both axes, a one-element list does the same, and an object
    // leaves a sigma it omits at 0.
    EXPECT_EQ(parseBlur(QString("3")), (BlurFilter{3, 3, std::nullopt}));
    EXPECT_EQ(parseBlur(QString("[2]")), (BlurFilter{2, 2, std::nullopt}));
    EXPECT_EQ(parseBlur(QString("[2, 5]")), (BlurFilter{2, 5, std::nullopt}));
    EXPECT_EQ(parseBlur(QString(R"({"sigma_x": 1, "tile_mode": "decal"})")),
              (BlurFilter{1, 0, TileMode::decal}));
}

TEST(GradientStops, SafeStopsAndLerp) {
    Gradient gradient;
    gradient.colors = {Qt::black, Qt::white, Qt::red};
    // With no stops, three colors are spread evenly at 0, 0.5 and 1, and stops given explicitly
    // are used as they stand.
    EXPECT_EQ(safeColorStops(gradient), (std::vector<double>{0, 0.5, 1}));
    gradient.stops = {0, 0.2, 1};
    EXPECT_EQ(safeColorStops(gradient), gradient.stops);
    gradient.colors = {Qt::black};
    // A single color throws, and the message text is part of the contract.
    try {
        safeColorStops(gradient);
        FAIL();
    } catch (const ControlBuildError& error) {
        EXPECT_STREQ(error.what(), "\"colors\" must have length > 1.");
    }
    const std::vector<QColor> colors = {QColor(0, 0, 0), QColor(200, 100, 50)};
    // A position outside 0 to 1 clamps to the end colors, and 0.5 mixes the two equally.
    EXPECT_EQ(lerpGradient(colors, {0, 1}, -1), colors[0]);
    EXPECT_EQ(lerpGradient(colors, {0, 1}, 0.5), QColor(100, 50, 25));
    EXPECT_EQ(lerpGradient(colors, {0, 1}, 2), colors[1]);
    // Stops that do not match the colors are replaced by (i + 1) / n.
    EXPECT_EQ(lerpGradient(colors, {}, 0.25), colors[0]);
    EXPECT_EQ(lerpGradient(colors, {}, 0.75), QColor(100, 50, 25));
}

}  // namespace
