#include "painting/dash_path.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The dashes of a path along the x axis, as [start, end] pairs.
std::vector<std::pair<double, double>> spans(const QPainterPath& dashes) {
    std::vector<std::pair<double, double>> result;
    for (int i = 0; i < dashes.elementCount(); ++i) {
        const QPainterPath::Element e = dashes.elementAt(i);
        if (e.isMoveTo()) {
            result.push_back({e.x, e.x});
        } else {
            result.back().second = e.x;
        }
    }
    return result;
}

QPainterPath line(double from, double to, double y = 0) {
    QPainterPath path;
    path.moveTo(from, y);
    path.lineTo(to, y);
    return path;
}

TEST(DashPath, TenFiveOverAHundredPixels) {
    const auto dashes = spans(dashPath(line(0, 100), {10, 5}));
    ASSERT_EQ(dashes.size(), 7u);
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        EXPECT_DOUBLE_EQ(dashes[i].first, 15.0 * double(i));
        EXPECT_DOUBLE_EQ(dashes[i].second, std::min(100.0, 15.0 * double(i) + 10));
    }
}

TEST(DashPath, ThePatternRunsOnIntoTheNextContour) {
    QPainterPath path = line(0, 12);
    path.addPath(line(0, 60, 10));
    // 12 px use the 10 and the 5; the second contour starts with a dash of 20.
    const auto dashes = spans(dashPath(path, {10, 5, 20}));
    ASSERT_GE(dashes.size(), 3u);
    EXPECT_EQ(dashes[0], (std::pair<double, double>{0, 10}));
    EXPECT_EQ(dashes[1], (std::pair<double, double>{0, 20}));
    EXPECT_EQ(dashes[2], (std::pair<double, double>{30, 35}));
}

TEST(DashPath, FollowsCurvesAndCorners) {
    QPainterPath corner;
    corner.moveTo(0, 0);
    corner.lineTo(10, 0);
    corner.lineTo(10, 10);
    // A dash of 14 turns the corner: 10 along x, 4 down.
    const QPainterPath dashes = dashPath(corner, {14, 100});
    ASSERT_EQ(dashes.elementCount(), 3);
    EXPECT_EQ(dashes.elementAt(2).y, 4.0);

    QPainterPath circle;
    circle.addEllipse(QPointF(), 50, 50);
    const QPainterPath halves = dashPath(circle, {50 * M_PI, 50 * M_PI});
    // Half the circle is drawn: its points stay on the circle.
    EXPECT_NEAR(halves.length(), 50 * M_PI, 0.5);
    for (double t : {0.0, 0.3, 0.7, 1.0}) {
        const QPointF p = halves.pointAtPercent(t);
        EXPECT_NEAR(std::hypot(p.x(), p.y()), 50, 0.05);
    }
}

TEST(DashPath, PatternsThatCannotAdvanceOrWouldNeverEndLeaveThePathWhole) {
    const QPainterPath path = line(0, 100);
    EXPECT_EQ(dashPath(path, {}), path);
    EXPECT_EQ(dashPath(path, {0, 0}), path);
    // Ten million dashes would hang the frame; the line stays solid.
    EXPECT_EQ(dashPath(line(0, 1e7), {0.5, 0.5}), line(0, 1e7));
    EXPECT_EQ(spans(dashPath(path, {0, 10, 10})).size(), 5u);
}

}  // namespace
