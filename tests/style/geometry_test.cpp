/*
 * Checks the geometry, duration and string-list readers, which take optional JSON text and return
 * a value or a fallback. A bare number fills every side or corner, while an object fills the keys
 * it names and leaves the rest at zero. A JSON value of the wrong kind, or malformed text, throws
 * ControlBuildError instead of falling back.
 */
#include "style/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/control_build_error.h"

namespace {

using namespace std::chrono_literals;

TEST(EdgeInsets, NumberOrObject) {
    EXPECT_EQ(parseEdgeInsets(QString("10")), (EdgeInsets{10, 10, 10, 10}));
    EXPECT_EQ(parseEdgeInsets(QString("2.5")), (EdgeInsets{2.5, 2.5, 2.5, 2.5}));
    EXPECT_EQ(parseEdgeInsets(QString(R"({"l": 5})")), (EdgeInsets{5, 0, 0, 0}));
    // Keys are read one by one: a numeric string counts as a number, and an unreadable one such as
    // "x" leaves its side at zero.
    EXPECT_EQ(parseEdgeInsets(QString(R"({"l": "5", "t": 1, "r": "x", "b": 2.5})")),
              (EdgeInsets{5, 1, 0, 2.5}));
    EXPECT_EQ(parseEdgeInsets(std::nullopt, EdgeInsets{1, 2, 3, 4}), (EdgeInsets{1, 2, 3, 4}));
    // The JSON literal null counts as absent, so the fallback comes back just as for std::nullopt.
    EXPECT_EQ(parseEdgeInsets(QString("null"), EdgeInsets{1, 2, 3, 4}), (EdgeInsets{1, 2, 3, 4}));
    EXPECT_EQ(parseEdgeInsetsDirectional(QString(R"({"l": 1, "r": 2})")),
              (EdgeInsetsDirectional{1, 0, 2, 0}));
}

// Each lambda feeds a reader input it must reject. The quoted "10" shows that a top-level JSON
// string is not taken for a number, even though object members accept numeric strings.
TEST(Geometry, WrongKindOrMalformedJsonFailsTheBuild) {
    const std::vector<std::function<void()>> readers = {
        [] { parseEdgeInsets(QString(R"("10")")); },     [] { parseEdgeInsets(QString("[1, 2]")); },
        [] { parseEdgeInsets(QString("{")); },           [] { parseAlignment(QString("true")); },
        [] { parseBorderRadius(QString(R"("4")")); },    [] { parseBoxConstraints(QString("1")); },
        [] { parseOffsetList(QString(R"({"x": 1})")); }, [] { parseOffset(QString(R"("1,2")")); },
    };
    for (std::size_t i = 0; i < readers.size(); ++i) {
        EXPECT_THROW(readers[i](), ControlBuildError) << "reader " << i;
    }
}

TEST(Geometry, AlignmentOffsetSizeConstraints) {
    EXPECT_EQ(parseAlignment(QString(R"({"x": -1})")), (Alignment{-1, 0}));
    // Extra list elements are ignored, while a list shorter than two gives no offset at all.
    EXPECT_EQ(parseOffset(QString("[3, 4, 5]")), (Offset{3, 4}));
    EXPECT_EQ(parseOffset(QString("[3]")), std::nullopt);
    EXPECT_EQ(parseOffset(QString(R"({"y": 2})")), (Offset{0, 2}));
    // Inside a list, null and too-short entries are dropped rather than failing the whole list,
    // and {"x": 3} fills y with zero.
    const auto points = parseOffsetList(QString(R"([[1, 2], null, {"x": 3}, [9]])"));
    EXPECT_EQ(*points, (std::vector<Offset>{{1, 2}, {3, 0}}));
    const auto document = decodeJsonText(R"({"width": 3})");
    // A size needs both dimensions, so width alone gives none.
    EXPECT_EQ(sizeFromJson(document->root), std::nullopt);
    const auto constraints =
        parseBoxConstraints(QString(R"({"min_width": 10, "max_height": "inf"})"));
    EXPECT_EQ(constraints->minWidth, 10);
    // max_width is not given and defaults to infinity, and the text "inf" also reads as infinity.
    EXPECT_TRUE(std::isinf(constraints->maxWidth));
    EXPECT_TRUE(std::isinf(constraints->maxHeight));
}

TEST(BorderRadius, Shorthands) {
    EXPECT_EQ(parseBorderRadius(QString("8")), (BorderRadius{8, 8, 8, 8}));
    EXPECT_EQ(parseBorderRadius(QString(R"({"tl": 1, "br": 4})")), (BorderRadius{1, 0, 0, 4}));
    EXPECT_EQ(parseRadius(QString("3")), 3.0);
    EXPECT_EQ(parseRadius(QString("x"), 1.0), 1.0);
}

struct DurationCase {
    const char* json;
    Duration expected;
};

class DurationReading : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationReading, MillisecondsOrSummedObject) {
    EXPECT_EQ(parseDuration(QString::fromUtf8(GetParam().json)), GetParam().expected);
}

// Whole milliseconds parse, a fractional number gives zero, a numeric string counts, and objects
// sum their unit keys, with unreadable values giving zero.
INSTANTIATE_TEST_SUITE_P(
    Table, DurationReading,
    ::testing::Values(DurationCase{"1500", 1500ms}, DurationCase{"1.5", 0ms},
                      DurationCase{R"("250")", 250ms},
                      DurationCase{R"({"minutes": 1, "seconds": 30})", 90s},
                      DurationCase{R"({"days": 1, "microseconds": 5})", 24h + 5us},
                      DurationCase{R"({"hours": "x"})", 0us},
                      // Saturates rather than wrapping around.
                      DurationCase{R"({"days": 9223372036854775807})", Duration::max()}));

TEST(StringList, ReadsTexts) {
    EXPECT_EQ(*parseStringList(QString(R"(["png", "jpg"])")), (std::vector<QString>{"png", "jpg"}));
    EXPECT_EQ(parseStringList(std::nullopt), std::nullopt);
}

}  // namespace
