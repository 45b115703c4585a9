/*
 * Checks the text-to-enumeration readers. Each reader takes an optional text and, for some
 * readers, a fallback. The expectations pin down which readers ignore letter case. They also show
 * which readers give a fixed default and which give no value on unknown or absent input.
 */
#include "style/enumerations.h"

#include <gtest/gtest.h>

namespace {

TEST(Enumerations, AnyLetterCaseMatchesAndUnknownGivesTheDefault) {
    EXPECT_EQ(parseMainAxisAlignment(QString("SPACEBETWEEN")), MainAxisAlignment::SpaceBetween);
    EXPECT_EQ(parseMainAxisAlignment(QString("nope"), MainAxisAlignment::End),
              MainAxisAlignment::End);
    // Absent input stays absent here even without a fallback, while parseImageRepeat below turns
    // absent input into noRepeat.
    EXPECT_EQ(parseMainAxisAlignment(std::nullopt), std::nullopt);
    EXPECT_EQ(parseWrapAlignment(QString("nope")), WrapAlignment::start);
    EXPECT_EQ(parseBoxFit(QString("scaledown")), BoxFit::scaleDown);
    EXPECT_EQ(parseBoxFit(QString("nope")), std::nullopt);
    EXPECT_EQ(parseImageRepeat(std::nullopt), ImageRepeat::noRepeat);
    EXPECT_EQ(parseFilterQuality(QString("HIGH")), FilterQuality::high);
    EXPECT_EQ(parseBlendMode(QString("srcatop")), BlendMode::srcATop);
    EXPECT_EQ(parseBlendMode(QString("luminosity")), BlendMode::luminosity);
    EXPECT_EQ(parseStrokeJoin(QString("")), StrokeJoin::miter);
    EXPECT_EQ(parseCupertinoTimerPickerMode(QString("HM")), CupertinoTimerPickerMode::hm);
    EXPECT_EQ(parseCupertinoDatePickerMode(QString("x")), CupertinoDatePickerMode::dateAndTime);
    EXPECT_EQ(parseScrollMode(QString("ALWAYS")), ScrollMode::always);
    EXPECT_EQ(parseScrollMode(QString("x")), std::nullopt);
    EXPECT_EQ(parseScrollMode(QString("NONE")), ScrollMode::none_);
    EXPECT_EQ(parseAssertiveness(QString("Assertive")), Assertiveness::assertive);
}

// Unlike the readers above, only the exact lower-case word matches, and the text "auto" maps to
// automatic.
TEST(Enumerations, NotchedShapeCountsLetterCase) {
    EXPECT_EQ(parseNotchedShape(QString("circular")), NotchedShape::circular);
    EXPECT_EQ(parseNotchedShape(QString("auto")), NotchedShape::automatic);
    EXPECT_EQ(parseNotchedShape(QString("Circular")), std::nullopt);
}

}  // namespace
