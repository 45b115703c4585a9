/*
 * Tests parsePath, which turns a JSON array of element objects into a QPainterPath: moves, lines
 * and close, skipping of unknown or non-finite elements, build errors for text that is not an
 * array, arcto's choice of circle and way, conic weights, and arcs, rounded rectangles, ovals and
 * offset subpaths. offCircle samples points along a path to check a curve against a circle.
 */
#include "controls/canvas/path_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/control_build_error.h"

namespace {

QPainterPath path(const char* json) {
    return parsePath(QString::fromUtf8(json));
}

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The largest distance of the path's points from a circle.
double offCircle(const QPainterPath& p, QPointF center, double radius) {
    double worst = 0;
    // 201 samples in steps of half a percent, both ends included.
    for (int i = 0; i <= 200; ++i) {
        worst = std::max(worst, std::abs(distance(p.pointAtPercent(i / 200.0), center) - radius));
    }
    return worst;
}

TEST(PathElements, LinesMovesAndClose) {
    // Types match in any case and numbers may come as strings, as "moveto", "LineTo" and "3" show.
    const QPainterPath p = path(R"([{"type":"moveto","x":1,"y":2},{"type":"LineTo","x":"3","y":4},
                                   {"type":"close"}])");
    ASSERT_EQ(p.elementCount(), 3);
    EXPECT_EQ(QPointF(p.elementAt(1)), QPointF(3, 4));
    // close adds a line back to the subpath's start (1, 2) as the third element.
    EXPECT_EQ(QPointF(p.elementAt(2)), QPointF(1, 2));
}

TEST(PathElements, UnknownOrInfiniteElementsAreSkipped) {
    const QPainterPath p = path(R"([{"type":"moveto","x":0,"y":0},{"type":"spiral","x":9},
                                   {"type":"lineto","x":"inf","y":0},{"x":5},7,
                                   {"type":"lineto","x":10,"y":0}])");
    // Only the first moveto and the last lineto remain: the unknown type, the infinite x, the
    // object without a type and the bare 7 add nothing.
    ASSERT_EQ(p.elementCount(), 2);
    EXPECT_EQ(QPointF(p.elementAt(1)), QPointF(10, 0));
    EXPECT_TRUE(path("[]").isEmpty());
    // No text at all gives an empty path, while an object that is not an array, or broken JSON,
    // throws.
    EXPECT_TRUE(parsePath(std::nullopt).isEmpty());
    EXPECT_THROW(path(R"({"type":"moveto"})"), ControlBuildError);
    EXPECT_THROW(path("[{"), ControlBuildError);
}

TEST(PathElements, ArcToIsACircularArcBetweenItsEnds) {
    struct Case {
        const char* name;
        const char* flags;
        QPointF center;
        bool below;  // the arc's middle lies below the chord
    };
    // From (0, 0) to (100, 0) with a radius of 100: two circles, each with a short and a long way.
    const double h = std::sqrt(100.0 * 100 - 50 * 50);
    const Case cases[] = {
        {"short, clockwise", R"("clockwise":true)", {50, h}, false},
        {"short, anticlockwise", R"("clockwise":"FALSE")", {50, -h}, true},
        {"long, clockwise", R"("clockwise":true,"large_arc":true)", {50, -h}, false},
        {"long, anticlockwise", R"("clockwise":false,"large_arc":"true")", {50, h}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPainterPath p = parsePath(QStringLiteral(R"([{"type":"moveto","x":0,"y":0},
                               {"type":"arcto","x":100,"y":0,"radius":100,%1}])")
                                             .arg(QLatin1String(c.flags)));
        // Each way must stay within 0.05 of its own circle and end at (100, 0); y grows downward,
        // so "below" means y > 0 at the middle.
        EXPECT_LT(offCircle(p, c.center, 100), 0.05);
        EXPECT_LT(distance(p.pointAtPercent(1), {100, 0}), 1e-9);
        EXPECT_EQ(p.pointAtPercent(0.5).y() > 0, c.below);
    }
    // A radius too small to reach grows into the half circle over the chord.
    const QPainterPath grown = path(R"([{"type":"moveto","x":0,"y":0},
                                        {"type":"arcto","x":100,"y":0,"radius":10}])");
    // The chord is 100 long, so a radius of 10 cannot span it; the expected circle has radius 50
    // about the chord's middle (50, 0).
    EXPECT_LT(offCircle(grown, {50, 0}, 50), 0.05);
}

TEST(PathElements, ConicsFollowTheirCurve) {
    // Weight cos(45°) makes the quarter circle of radius 100 about the origin.
    const QPainterPath quarter = path(R"([{"type":"moveto","x":100,"y":0},
        {"type":"conicto","cp1x":100,"cp1y":100,"x":0,"y":100,"w":0.70710678}])");
    // The conic is drawn approximately, so the allowed error is kConicTolerance plus a margin.
    EXPECT_LT(offCircle(quarter, {0, 0}, 100), kConicTolerance + 0.01);
    // Weight one is the parabola: one quadratic piece.
    const QPainterPath parabola = path(R"([{"type":"moveto","x":0,"y":0},
        {"type":"conicto","cp1x":50,"cp1y":100,"x":100,"y":0,"w":1}])");
    // The symmetric parabola's middle is its apex, half way from the ends' y 0 to the control
    // point's y 100.
    EXPECT_DOUBLE_EQ(parabola.pointAtPercent(0.5).y(), 50);
    // A weight that is not positive draws the straight line.
    const QPainterPath flat = path(R"([{"type":"moveto","x":0,"y":0},
        {"type":"conicto","cp1x":50,"cp1y":100,"x":100,"y":0,"w":0}])");
    // Weight zero leaves just the moveto and one straight segment.
    EXPECT_EQ(flat.elementCount(), 2);
}

TEST(PathElements, ArcsOvalsRectanglesAndNestedPaths) {
    const QPainterPath arc = path(R"([{"type":"arc","x":0,"y":0,"width":200,"height":200,
                                      "start_angle":0,"sweep_angle":1.5707963}])");
    // Clockwise on screen from three o'clock to six o'clock.
    EXPECT_LT(distance(arc.pointAtPercent(0), {200, 100}), 1e-4);
    EXPECT_LT(distance(arc.pointAtPercent(1), {100, 200}), 1e-4);
    EXPECT_LT(offCircle(arc, {100, 100}, 100), 0.05);

    const QPainterPath rect = path(R"([{"type":"rect","x":0,"y":0,"width":100,"height":50,
                                       "border_radius":{"tl":20}}])");
    // Only the top-left corner is rounded by 20, so (2, 2) lies outside its curve while (98, 2) in
    // the square top-right corner is inside.
    EXPECT_FALSE(rect.contains(QPointF(2, 2)));
    EXPECT_TRUE(rect.contains(QPointF(98, 2)));

    const QPainterPath nested = path(R"([{"type":"subpath","x":100,"y":10,"elements":[
        {"type":"oval","x":0,"y":0,"width":20,"height":20}]}])");
    // The subpath's x and y offset its elements, moving the 20 by 20 oval to (100, 10).
    EXPECT_EQ(nested.boundingRect(), QRectF(100, 10, 20, 20));
}

}  // namespace
