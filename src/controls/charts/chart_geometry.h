#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "controls/charts/chart_model.h"

// Where the values of an axis chart land: the range of each axis, the plot rectangle inside the
// bands that the axes reserve, and the mapping from values to pixels.

struct ChartRange {
    double min = 0;
    double max = 1;
    double span() const { return max - min; }
    bool operator==(const ChartRange&) const = default;
};

// Grows a range around `value`; values that are not finite are skipped.
void includeInRange(std::optional<ChartRange>& range, double value);

// The range from the data (none: 0 to 1) with the chart's own limits laid over it; an empty
// or reversed range gets one unit of room, so that every value has a place.
ChartRange resolveRange(std::optional<ChartRange> data, std::optional<double> min,
                        std::optional<double> max);

// A round step (1, 2 or 5 times a power of ten) that puts ticks about 40 pixels apart.
double niceInterval(double span, double pixels);

// The values at which an axis with `interval` asks for labels or draws grid lines: the
// multiples of the interval inside the range, and both ends.
std::vector<double> axisTicks(const ChartRange& range, double interval, bool withEnds = true);

// A default axis label: whole numbers without decimals, thousands as "K", millions as "M".
QString axisNumberText(double value, double interval);

struct AxisChartGeometry {
    QSizeF size;
    QRectF plot;
    ChartRange x;
    ChartRange y;

    double px(double value) const {
        return plot.left() + (value - x.min) / x.span() * plot.width();
    }
    double py(double value) const {
        return plot.bottom() - (value - y.min) / y.span() * plot.height();
    }
    QPointF point(double vx, double vy) const { return {px(vx), py(vy)}; }
    // Pixels clamped far outside the plot: a huge value still draws a finite line.
    QPointF clampedPoint(double vx, double vy) const;
};

// The plot inside the bands of the axes: per side, the labels band (when labels show) and,
// outside it, the title band (when the axis has a title and titles are on).
QRectF chartPlotRect(const ChartAxes& axes, QSizeF size);

// The band of one side that holds its labels (beside the plot) or its title (outermost).
QRectF chartLabelsBand(const ChartAxes& axes, ChartSide side, const QRectF& plot);
QRectF chartTitleBand(const ChartAxes& axes, ChartSide side, const QRectF& plot, QSizeF size);
double chartLabelsExtent(const ChartAxes& axes, ChartSide side);
double chartTitleExtent(const ChartAxes& axes, ChartSide side);
