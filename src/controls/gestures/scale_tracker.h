#pragma once

#include <QPointF>
#include <vector>

#include "controls/gestures/pointer_event_data.h"

// The scale gesture of the pointers on a detector: their focal point, how far they spread
// compared with the start, and how the line through the first two turned. A pointer that joins
// or leaves keeps the factors where they were.
class ScaleTracker {
public:
    struct Point {
        QPointF local;
        QPointF global;
    };

    bool isActive() const { return active_; }
    ScaleSample start(const std::vector<Point>& points);
    // The sample for the pointers now, and how far the focal point moved since the last one.
    ScaleSample update(const std::vector<Point>& points, QPointF* focalDelta);
    // A pinch the platform measured itself (a touchpad): factors multiply, angles add.
    ScaleSample updateBy(double scaleFactor, double rotation, QPointF* focalDelta);
    int pointerCount() const { return last_.pointerCount; }
    void end() { active_ = false; }

private:
    struct Spread {
        double overall = 0;
        double horizontal = 0;
        double vertical = 0;
        double angle = 0;
    };
    static Spread spreadOf(const std::vector<Point>& points, QPointF focal);
    ScaleSample sampleOf(const std::vector<Point>& points) const;
    void rebase(const std::vector<Point>& points);

    bool active_ = false;
    // The spread the factors are measured against, and the factors it stands for.
    Spread base_;
    ScaleSample atBase_;
    ScaleSample last_;
};
