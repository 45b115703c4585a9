#pragma once

#include <QMarginsF>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "base/control.h"

// One touched item of a chart: a line's point (series, point), a bar chart's rod (group, rod,
// stack item or -1) or a pie section (section).
struct ChartSpot {
    int series = -1;
    int index = -1;
    int stackItem = -1;
    bool operator==(const ChartSpot&) const = default;
};

// What lies under the pointer.
struct ChartTouch {
    std::vector<ChartSpot> spots;
    bool operator==(const ChartTouch&) const = default;
};

// One data set of a chart laid out for drawing: the picture (painted once per data set and
// size), the overlay of a touch (tooltips and indicators, painted on every touch change), the
// hit test, and the child controls the chart places (axis titles and labels, pie badges).
class ChartScene {
public:
    virtual ~ChartScene() = default;

    virtual void paint(QPainter& painter, QSizeF size) const = 0;
    // The touched items and the items shown without a touch (a chart that is not interactive
    // shows its selected items).
    virtual void paintOverlay(QPainter& painter, QSizeF size, const ChartTouch& touch) const = 0;
    virtual ChartTouch touchAt(QPointF position, QSizeF size) const = 0;
    // Whether a touch shows tooltips and indicators.
    virtual bool showsTouches() const { return true; }

    // The child controls placed over the chart, in order.
    const std::vector<Control>& placedChildren() const { return placed_; }
    // The centre of each placed child for this size; none hides the child.
    virtual std::vector<std::optional<QPointF>> childCenters(QSizeF size) const = 0;
    // How far, per side, the labels at the ends of the axes reach out of a box of `size`;
    // `placedSizes`: the sizes of the placed children, in order. The chart keeps this room
    // free around the scene so that they show whole.
    virtual QMarginsF labelOverhang(QSizeF size, const std::vector<QSizeF>& placedSizes) const {
        Q_UNUSED(size);
        Q_UNUSED(placedSizes);
        return {};
    }

protected:
    std::vector<Control> placed_;
};
