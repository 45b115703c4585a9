/*
 * Checks how animation settings, easing curves, animation styles and mouse cursors are read from
 * attribute text and from a Control's attributes. An animation value may be a millisecond count,
 * "true", "false" or a JSON object with "duration" and "curve", and a value of any other shape
 * throws ControlBuildError. Curve and cursor names match without regard to case, and an unknown
 * name yields either no value or a caller-supplied default. Cursors also map onto the nearest Qt
 * cursor shape, and per-state cursor maps resolve against a set of widget states.
 */
#include "style/animation.h"

#include <gtest/gtest.h>

#include "base/control.h"
#include "base/control_build_error.h"
#include "style/mouse_cursor.h"

namespace {

using std::chrono::milliseconds;

// A bare integer is a duration in milliseconds with a linear curve, "true" stands for 1000 ms
// linear, and "false" turns the animation off entirely.
TEST(Animation, IntegerTrueAndObject) {
    EXPECT_EQ(parseAnimation(QString("300")),
              (ImplicitAnimationDetails{milliseconds(300), QEasingCurve::Linear}));
    EXPECT_EQ(parseAnimation(QString("true")),
              (ImplicitAnimationDetails{milliseconds(1000), QEasingCurve::Linear}));
    EXPECT_EQ(parseAnimation(QString("false")), std::nullopt);
    const auto easeIn = parseAnimation(QString(R"({"duration": 500, "curve": "easeIn"})"));
    EXPECT_EQ(easeIn->duration, milliseconds(500));
    // The object spells the curve "easeIn" and the reference spells it "easein", so this also
    // shows that curve names ignore case.
    EXPECT_EQ(easeIn->curve, *parseCurve(QString("easein")));
    // An unknown curve name such as "wobble" does not fail an animation object: it gives the same
    // Linear curve as naming "linear".
    for (const char* curve : {"linear", "wobble"}) {
        const auto linear =
            parseAnimation(QString(R"({"duration": 10, "curve": "%1"})").arg(curve));
        EXPECT_EQ(linear->curve, QEasingCurve(QEasingCurve::Linear)) << curve;
    }
    // The attribute key is stored in lower case while the lookups below use mixed case, so the
    // Control reader must match names without regard to case.
    const Control control("_1", "page", "container", std::nullopt, {}, {{"animateopacity", "300"}});
    EXPECT_EQ(parseAnimation(control, "animateOpacity")->duration, milliseconds(300));
    EXPECT_EQ(parseAnimation(control, "animateSize"), std::nullopt);
}

// A missing duration, a fractional or quoted duration, a bare string, a fractional number and an
// array are all rejected rather than given a fallback.
TEST(Animation, WrongShapesFailTheBuild) {
    for (const char* json : {R"({"curve": "ease"})", R"({"duration": 1.5})",
                             R"({"duration": "500"})", R"("fast")", "1.5", "[1]"}) {
        EXPECT_THROW(parseAnimation(QString(json)), ControlBuildError) << json;
    }
}

TEST(Curves, StandardCurvesAndUnknownNames) {
    EXPECT_EQ(parseCurve(QString("EASEINOUTSINE")), QEasingCurve(QEasingCurve::InOutSine));
    EXPECT_EQ(parseCurve(QString("wobble")), std::nullopt);
    // With a default supplied, "linear" returns that default and not a Linear curve, which is how
    // an animation's Linear fallback covers both "linear" and unknown names.
    EXPECT_EQ(parseCurve(QString("linear"), QEasingCurve(QEasingCurve::OutQuad)),
              QEasingCurve(QEasingCurve::OutQuad));
    // The cubic curves keep their ends and their shape.
    const QEasingCurve fastOutSlowIn = *parseCurve(QString("fastOutSlowIn"));
    EXPECT_NEAR(fastOutSlowIn.valueForProgress(0), 0, 1e-6);
    EXPECT_NEAR(fastOutSlowIn.valueForProgress(1), 1, 1e-6);
    // A value above 0.7 at half progress shows the curve front-loads its motion and is not merely
    // linear between the fixed ends.
    EXPECT_GT(fastOutSlowIn.valueForProgress(0.5), 0.7);
    const QEasingCurve emphasized = *parseCurve(QString("easeInOutCubicEmphasized"));
    // At about one sixth of the progress this curve has already covered about 0.4 of the way,
    // within 0.02.
    EXPECT_NEAR(emphasized.valueForProgress(0.166666), 0.4, 0.02);
    EXPECT_NEAR(emphasized.valueForProgress(1), 1, 1e-6);
}

// A duration may be given as milliseconds or as an object such as {"seconds": 1}, which becomes
// 1000 ms, and a curve name that does not parse leaves that curve unset without failing the style.
TEST(AnimationStyle, DurationsAndCurves) {
    const Control control(
        "_1", "page", "dialog", std::nullopt, {},
        {{"animationstyle", R"({"duration": 200, "reverse_duration": {"seconds": 1},
                                 "curve": "ease", "reverse_curve": "nope"})"}});
    const auto style = parseAnimationStyle(control, "animationStyle");
    EXPECT_EQ(style->duration, milliseconds(200));
    EXPECT_EQ(style->reverseDuration, milliseconds(1000));
    EXPECT_TRUE(style->curve);
    EXPECT_FALSE(style->reverseCurve);
}

// For cursors the tests expect that "finger" is unknown and falls back to the given default, and
// that zoomIn becomes Qt's cross shape.
TEST(MouseCursor, NamesAndNearestQtShapes) {
    EXPECT_EQ(parseMouseCursor(QString("RESIZEUPLEFTDOWNRIGHT")),
              MouseCursor::resizeUpLeftDownRight);
    EXPECT_EQ(parseMouseCursor(QString("finger"), MouseCursor::basic), MouseCursor::basic);
    EXPECT_EQ(toQtCursorShape(MouseCursor::click), Qt::PointingHandCursor);
    EXPECT_EQ(toQtCursorShape(MouseCursor::none_), Qt::BlankCursor);
    EXPECT_EQ(toQtCursorShape(MouseCursor::zoomIn), Qt::CrossCursor);
    // The "" key of a state map is the value used when none of the named states apply, as the
    // empty-set lookup below shows.
    const Control control("_1", "page", "gesturedetector", std::nullopt, {},
                          {{"mousecursor", R"({"hovered": "grab", "": "basic"})"}});
    const auto cursor = parseWidgetStateMouseCursor(control, QStringLiteral("mouseCursor"));
    EXPECT_EQ(cursor->resolve({WidgetState::hovered}), MouseCursor::grab);
    EXPECT_EQ(cursor->resolve({}), MouseCursor::basic);
}

}  // namespace
