/*
 * Turns the pointers of a scale gesture into samples: the focal point is the mean of their
 * positions, the scale factors compare their mean distance from that point with a base spread, and
 * the rotation is the turn of the line from the first pointer to the second. start clears the last
 * sample and takes a base. update takes a new base whenever the pointer count differs from the one
 * the base was taken with, so the factors carry on from the last sample instead of jumping.
 * updateBy multiplies and adds onto the last sample directly.
 */
#include "controls/gestures/scale_tracker.h"

#include <QLineF>
#include <cmath>

namespace {

// A zero base spread, such as one pointer sitting on the focal point, gives a factor of 1, so the
// scale holds instead of dividing by zero.
double ratio(double now, double base) {
    return base > 0 ? now / base : 1.0;
}

}  // namespace

ScaleTracker::Spread ScaleTracker::spreadOf(const std::vector<Point>& points, QPointF focal) {
    Spread spread;
    if (points.empty()) {
        return spread;
    }
    for (const Point& point : points) {
        const QPointF off = point.global - focal;
        spread.overall += std::hypot(off.x(), off.y());
        spread.horizontal += std::abs(off.x());
        spread.vertical += std::abs(off.y());
    }
    const double count = double(points.size());
    spread.overall /= count;
    spread.horizontal /= count;
    spread.vertical /= count;
    // With a single pointer there is no line, so the angle stays 0.
    if (points.size() >= 2) {
        const QPointF line = points[1].global - points[0].global;
        spread.angle = std::atan2(line.y(), line.x());
    }
    return spread;
}

ScaleSample ScaleTracker::sampleOf(const std::vector<Point>& points) const {
    ScaleSample sample;
    if (points.empty()) {
        // With no pointers the previous sample is returned unchanged, focal point and pointer
        // count included.
        return last_;
    }
    for (const Point& point : points) {
        sample.focal += point.global;
        sample.localFocal += point.local;
    }
    sample.focal /= double(points.size());
    sample.localFocal /= double(points.size());
    sample.pointerCount = int(points.size());
    const Spread now = spreadOf(points, sample.focal);
    // The factor reached at the base times the growth since then. Example: a base spread of 100 at
    // scale 2, now 150, gives 2 × 1.5 = 3.
    sample.scale = atBase_.scale * ratio(now.overall, base_.overall);
    sample.horizontalScale = atBase_.horizontalScale * ratio(now.horizontal, base_.horizontal);
    sample.verticalScale = atBase_.verticalScale * ratio(now.vertical, base_.vertical);
    // Rotation only moves when the base also had two pointers, so that base_.angle was measured
    // from a real line.
    sample.rotation =
        atBase_.rotation +
        (points.size() >= 2 && atBase_.pointerCount >= 2 ? now.angle - base_.angle : 0.0);
    return sample;
}

void ScaleTracker::rebase(const std::vector<Point>& points) {
    // The factors reached so far become the starting point, so later ratios multiply onto them.
    atBase_ = last_;
    atBase_.pointerCount = int(points.size());
    QPointF focal;
    for (const Point& point : points) {
        focal += point.global;
    }
    base_ = spreadOf(points, points.empty() ? focal : focal / double(points.size()));
}

ScaleSample ScaleTracker::start(const std::vector<Point>& points) {
    active_ = true;
    // Clearing first makes rebase take scale 1 and rotation 0 as the base factors.
    last_ = ScaleSample{};
    rebase(points);
    last_ = sampleOf(points);
    return last_;
}

ScaleSample ScaleTracker::update(const std::vector<Point>& points, QPointF* focalDelta) {
    // A pointer joining or leaving changes the spread at once; rebasing here keeps the factors
    // where they were.
    if (int(points.size()) != atBase_.pointerCount) {
        rebase(points);
    }
    const ScaleSample sample = sampleOf(points);
    *focalDelta = sample.focal - last_.focal;
    last_ = sample;
    return sample;
}

ScaleSample ScaleTracker::updateBy(double scaleFactor, double rotation, QPointF* focalDelta) {
    // Scale factors multiply and the rotation adds; the focal point is left as it is, so the
    // reported delta is zero.
    last_.scale *= scaleFactor;
    last_.horizontalScale *= scaleFactor;
    last_.verticalScale *= scaleFactor;
    last_.rotation += rotation;
    *focalDelta = {};
    return last_;
}
