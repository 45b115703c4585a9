/*
 * Clamps a view transformation's translation one axis at a time, so that the scaled content plus
 * its margins covers the viewport.
 */
#include "controls/gestures/view_transform.h"

#include <algorithm>

namespace {

// The translation along one axis that keeps [0, viewport] inside the boundary
// [-before, content + after], scaled by `scale`.
double clampAxis(double translation, double scale, double viewport, double content, double before,
                 double after) {
    // lowest puts the far margin's edge at the viewport's far edge, and highest puts the near
    // margin's edge at 0. Example: viewport 100, content 300, scale 1 and no margins give [-200,
    // 0].
    const double lowest = viewport - scale * (content + after);
    const double highest = scale * before;
    if (lowest > highest) {
        // When the content is too small to fill the viewport, neither bound can hold, so it sits
        // midway. Example: viewport 100, content 60 and scale 1 give lowest 40, highest 0,
        // translation 20.
        return (lowest + highest) / 2;
    }
    return std::clamp(translation, lowest, highest);
}

}  // namespace

ViewTransform clampToBoundary(ViewTransform transform, QSizeF viewport, QSizeF content,
                              const EdgeInsets& margin) {
    transform.translation.setX(clampAxis(transform.translation.x(), transform.scale,
                                         viewport.width(), content.width(), margin.left,
                                         margin.right));
    transform.translation.setY(clampAxis(transform.translation.y(), transform.scale,
                                         viewport.height(), content.height(), margin.top,
                                         margin.bottom));
    return transform;
}
