/*
 * Checks parsePaint and paintGradientFromJson. parsePaint reads a paint from optional JSON text,
 * starting from the values of Paint{}. paintGradientFromJson reads a linear, radial or sweep
 * gradient and keeps its points as given. Unknown enum names fall back key by key, while malformed
 * JSON or a non-object value throws ControlBuildError. Every call passes nullptr as the first
 * argument.
 */
#include "style/paint.h"

#include <gtest/gtest.h>

#include "base/control_build_error.h"

namespace {

TEST(Paint, DefaultsAreABlackAntiAliasedHairlineFill) {
    const Paint paint = parsePaint(nullptr, std::nullopt);
    EXPECT_EQ(paint, Paint{});
    EXPECT_EQ(paint.color, QColor(Qt::black));
    EXPECT_TRUE(paint.antiAlias);
    EXPECT_EQ(paint.strokeWidth, 0.0);
    EXPECT_EQ(paint.strokeMiterLimit, 4.0);
    EXPECT_EQ(paint.style, PaintingStyle::fill);
    // An empty object gives exactly the defaults, the same as absent text.
    EXPECT_EQ(parsePaint(nullptr, QString("{}")), Paint{});
}

TEST(Paint, ReadsEveryKey) {
    // anti_alias and stroke_miter_limit are strings here, so both readers accept text forms. A
    // two-element blur_image list sets the first two blur fields and leaves the third absent.
    const Paint paint = parsePaint(
        nullptr, QString(R"({"color":"#ff0000","blend_mode":"multiply","anti_alias":"false",
                    "blur_image":[2,3],"stroke_miter_limit":"2","stroke_width":5,
                    "stroke_cap":"ROUND","stroke_join":"bevel","style":"Stroke",
                    "stroke_dash_pattern":[4,null,2]})"));
    EXPECT_EQ(paint.color, QColor(255, 0, 0));
    EXPECT_EQ(paint.blendMode, BlendMode::multiply);
    EXPECT_FALSE(paint.antiAlias);
    EXPECT_EQ(paint.blur, (BlurFilter{2, 3, std::nullopt}));
    EXPECT_EQ(paint.strokeMiterLimit, 2.0);
    EXPECT_EQ(paint.strokeWidth, 5.0);
    EXPECT_EQ(paint.strokeCap, StrokeCap::round);
    EXPECT_EQ(paint.strokeJoin, StrokeJoin::bevel);
    EXPECT_EQ(paint.style, PaintingStyle::stroke);
    // The null entry is skipped rather than read as zero.
    EXPECT_EQ(paint.dashPattern, (std::vector<double>{4, 2}));
}

TEST(Paint, UnknownNamesFallBackAndMalformedJsonFails) {
    const Paint paint = parsePaint(
        nullptr, QString(R"({"style":"outline","stroke_cap":"pointy","blend_mode":"glow"})"));
    // Each unknown name falls back to its own key's default rather than failing the paint.
    EXPECT_EQ(paint.style, PaintingStyle::fill);
    EXPECT_EQ(paint.strokeCap, StrokeCap::butt);
    EXPECT_EQ(paint.blendMode, BlendMode::srcOver);
    EXPECT_THROW(parsePaint(nullptr, QString("{color")), ControlBuildError);
    EXPECT_THROW(parsePaint(nullptr, QString("[1]")), ControlBuildError);
}

// A pattern is kept only if it can advance. All-zero and negative-with-zero patterns become empty,
// null and non-finite entries are dropped, and a non-list value gives no pattern.
TEST(Paint, DashPatternsThatCannotAdvanceAreSolid) {
    struct Case {
        const char* json;
        std::vector<double> pattern;
    };
    const Case cases[] = {
        {"[10, 5]", {10, 5}},
        {"[]", {}},
        {"[0, 0]", {}},
        {"[-4, 0]", {}},
        {R"([null, "inf", "nan", 3])", {3}},
        {R"("10")", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const Paint paint = parsePaint(
            nullptr, QStringLiteral(R"({"stroke_dash_pattern":%1})").arg(QLatin1String(c.json)));
        EXPECT_EQ(paint.dashPattern, c.pattern);
    }
}

TEST(PaintGradient, PointsInPixels) {
    const auto linear = paintGradientFromJson(
        nullptr, decodeJsonText(QString(R"({"type":"linear","begin":[10,20],"end":{"x":30},
                                            "colors":["#ff0000","#0000ff"],"color_stops":[0,1],
                                            "tile_mode":"MIRROR"})"))
                     ->root);
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->shader.kind, GradientKind::linear);
    EXPECT_EQ(linear->begin, (Offset{10, 20}));
    // end gives only x, so y defaults to zero.
    EXPECT_EQ(linear->end, (Offset{30, 0}));
    EXPECT_EQ(linear->shader.stops, (std::vector<double>{0, 1}));
    EXPECT_EQ(linear->shader.tileMode, TileMode::mirror);

    const auto sweep = paintGradientFromJson(
        nullptr, decodeJsonText(QString(R"({"type":"sweep","center":[5,6],"start_angle":1,
                                            "end_angle":2,"rotation":0.5,
                                            "colors":["#ff0000","#0000ff"]})"))
                     ->root);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->center, (Offset{5, 6}));
    EXPECT_EQ(sweep->shader.startAngle, 1.0);
    EXPECT_EQ(sweep->shader.endAngle, 2.0);
    EXPECT_EQ(sweep->rotation, 0.5);

    const auto radial = paintGradientFromJson(
        nullptr, decodeJsonText(QString(R"({"type":"radial","center":[5,6],"radius":40,
                                            "focal":[1,2],"focal_radius":3,
                                            "colors":["#ff0000","#0000ff"]})"))
                     ->root);
    ASSERT_TRUE(radial);
    EXPECT_EQ(radial->radius, 40.0);
    EXPECT_EQ(radial->focal, (Offset{1, 2}));
    EXPECT_EQ(radial->focalRadius, 3.0);
}

// An unknown type, a linear gradient without end and a radial one without center all give no
// gradient rather than throwing.
TEST(PaintGradient, UnknownTypesAndMissingPointsGiveNone) {
    for (const char* json : {R"({"type":"conic","center":[0,0]})",
                             R"({"type":"linear","begin":[0,0]})", R"({"type":"radial"})"}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(paintGradientFromJson(nullptr, decodeJsonText(QString(json))->root),
                  std::nullopt);
    }
}

}  // namespace
