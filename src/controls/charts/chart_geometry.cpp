/*
 * Turns axis data into ranges, tick steps, tick positions and label text, and lays out the plot
 * inside the label and title bands each side reserves. includeInRange gathers data, resolveRange
 * lays the chart's limits over it, and niceInterval and axisTicks then step through the result.
 * The px and py mapping divides by each span, which resolveRange keeps positive for finite limits.
 */
#include "controls/charts/chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Target spacing between ticks, used by niceInterval.
constexpr double kPixelsPerTick = 40.0;
// How far outside the plot a point may be drawn; keeps huge values from overflowing paths.
constexpr double kDrawLimit = 1e6;

bool horizontal(ChartSide side) {
    return side == ChartSide::top || side == ChartSide::bottom;
}

}  // namespace

// Example: 3, then NaN, then -2 gives the range -2 to 3; the first finite value starts a range of
// one point.
void includeInRange(std::optional<ChartRange>& range, double value) {
    if (!std::isfinite(value)) {
        return;
    }
    if (!range) {
        range = ChartRange{value, value};
        return;
    }
    range->min = std::min(range->min, value);
    range->max = std::max(range->max, value);
}

ChartRange resolveRange(std::optional<ChartRange> data, std::optional<double> min,
                        std::optional<double> max) {
    ChartRange range = data.value_or(ChartRange{0, 1});
    if (min) {
        range.min = *min;
    }
    if (max) {
        range.max = *max;
    }
    // The negated test also catches NaN. Example: data 0 to 10 with only max = -5 becomes -6 to
    // -5; with only min = 4 on data 0 to 3 it becomes 4 to 5.
    if (!(range.max > range.min)) {
        if (max && !min) {
            range.min = range.max - 1;
        } else {
            range.max = range.min + 1;
        }
    }
    return range;
}

double niceInterval(double span, double pixels) {
    if (!(span > 0) || !std::isfinite(span)) {
        return 1;
    }
    // Example: span 100 over 300 pixels gives 7 ticks, raw step 14.3 and magnitude 10; the first
    // step that covers it is 2, so the interval is 20.
    const double ticks = std::max(1.0, std::floor(pixels / kPixelsPerTick));
    const double raw = span / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (raw <= step * magnitude) {
            return step * magnitude;
        }
    }
    return 10 * magnitude;
}

std::vector<double> axisTicks(const ChartRange& range, double interval, bool withEnds) {
    std::vector<double> ticks;
    // A non-positive or non-finite interval, or an empty range, gives no ticks.
    if (!(interval > 0) || !std::isfinite(interval) || !(range.span() > 0)) {
        return ticks;
    }
    // Too many ticks to tell apart is a caller's interval that does not fit the range.
    if (range.span() / interval > 10000) {
        return ticks;
    }
    if (withEnds) {
        ticks.push_back(range.min);
    }
    // The tolerance absorbs drift from adding the interval repeatedly, so the last multiple before
    // max is not lost.
    const double epsilon = interval * 1e-9;
    // Example: range 3 to 17, interval 5, with ends gives 3, 5, 10, 15, 17; the loop starts at
    // ceil(3/5) × 5 = 5.
    for (double tick = std::ceil(range.min / interval) * interval; tick <= range.max + epsilon;
         tick += interval) {
        const bool atMin = std::abs(tick - range.min) < epsilon;
        const bool atMax = std::abs(tick - range.max) < epsilon;
        // A multiple landing on an end is skipped because the end is pushed anyway: 0 to 10 by 5
        // gives 0, 5, 10 and no duplicates.
        if ((atMin || atMax) && withEnds) {
            continue;
        }
        // A tick that is almost zero is written as exactly zero, so it does not print as "-0".
        ticks.push_back(std::abs(tick) < epsilon ? 0.0 : tick);
    }
    if (withEnds) {
        ticks.push_back(range.max);
    }
    return ticks;
}

QString axisNumberText(double value, double interval) {
    struct Unit {
        double size;
        char suffix;
    };
    // Largest unit first: 2500000 gives "2.5M", and 3000 gives "3.0", chopped to "3K".
    for (const Unit unit : {Unit{1e9, 'B'}, Unit{1e6, 'M'}, Unit{1e3, 'K'}}) {
        if (std::abs(value) >= unit.size) {
            QString text = QString::number(value / unit.size, 'f', 1);
            if (text.endsWith(QLatin1String(".0"))) {
                text.chop(2);
            }
            return text + QLatin1Char(unit.suffix);
        }
    }
    int decimals = 0;
    // Decimals are how many times the interval must be multiplied by ten to become whole, at most
    // 6: 0.25 becomes 2.5, then 25, giving 2.
    for (double step = interval; decimals < 6 && std::abs(step - std::round(step)) > 1e-9;
         step *= 10) {
        ++decimals;
    }
    if (std::abs(value) < 1e-12) {
        value = 0;
    }
    QString text = QString::number(value, 'f', decimals);
    return text;
}

QPointF AxisChartGeometry::clampedPoint(double vx, double vy) const {
    return {std::clamp(px(vx), -kDrawLimit, kDrawLimit),
            std::clamp(py(vy), -kDrawLimit, kDrawLimit)};
}

double chartLabelsExtent(const ChartAxes& axes, ChartSide side) {
    const ChartAxis& axis = axes.at(side);
    // Hidden labels reserve nothing, and a negative size counts as zero.
    return axis.showLabels ? std::max(0.0, axis.labelsSize) : 0.0;
}

double chartTitleExtent(const ChartAxes& axes, ChartSide side) {
    const ChartAxis& axis = axes.at(side);
    return axis.title && axes.titlesOn() ? std::max(0.0, axis.titleSize) : 0.0;
}

QRectF chartPlotRect(const ChartAxes& axes, QSizeF size) {
    auto reserved = [&](ChartSide side) {
        return chartLabelsExtent(axes, side) + chartTitleExtent(axes, side);
    };
    const double left = reserved(ChartSide::left);
    const double top = reserved(ChartSide::top);
    const double right = reserved(ChartSide::right);
    const double bottom = reserved(ChartSide::bottom);
    // Width and height stop at zero when the bands take more than the chart.
    return QRectF(left, top, std::max(0.0, size.width() - left - right),
                  std::max(0.0, size.height() - top - bottom));
}

QRectF chartLabelsBand(const ChartAxes& axes, ChartSide side, const QRectF& plot) {
    const double extent = chartLabelsExtent(axes, side);
    switch (side) {
        case ChartSide::left:
            return {plot.left() - extent, plot.top(), extent, plot.height()};
        case ChartSide::right:
            return {plot.right(), plot.top(), extent, plot.height()};
        case ChartSide::top:
            return {plot.left(), plot.top() - extent, plot.width(), extent};
        case ChartSide::bottom:
            return {plot.left(), plot.bottom(), plot.width(), extent};
    }
    return {};
}

QRectF chartTitleBand(const ChartAxes& axes, ChartSide side, const QRectF& plot, QSizeF size) {
    const double extent = chartTitleExtent(axes, side);
    const double labels = chartLabelsExtent(axes, side);
    // The title band sits beyond the labels band: for the bottom side with labels 20, title 16 and
    // plot bottom 200, it spans y 220 to 236.
    if (horizontal(side)) {
        const double y =
            side == ChartSide::top ? plot.top() - labels - extent : plot.bottom() + labels;
        return {plot.left(), y, plot.width(), extent};
    }
    const double x =
        side == ChartSide::left ? plot.left() - labels - extent : plot.right() + labels;
    Q_UNUSED(size);
    return {x, plot.top(), extent, plot.height()};
}
