/*
 * Converts one series' points into pixel paths for drawing. pixelRuns splits the points into runs
 * at each non-finite point. lineRuns may thin dense straight runs, then builds a straight or
 * curved path per run and records its first and last pixel. lineAreaPath uses those endpoints to
 * close every run down to an edge, ready for filling.
 */
#include "controls/charts/line_path.h"

#include <algorithm>
#include <cmath>

namespace {

// More points than this per pixel column are thinned.
constexpr double kPointsPerColumn = 4.0;

// The finite points of one run, in pixels.
using PixelRun = std::vector<QPointF>;

// A non-finite point ends the current run, so gaps break the line. Example: finite, NaN, finite,
// finite gives runs of 1 and 2 points.
std::vector<PixelRun> pixelRuns(const LineChartSeries& series, const AxisChartGeometry& geometry) {
    std::vector<PixelRun> runs;
    PixelRun current;
    for (const LineChartPoint& point : series.points) {
        if (!point.finite()) {
            if (!current.empty()) {
                runs.push_back(std::move(current));
                current = {};
            }
            continue;
        }
        current.push_back(geometry.clampedPoint(point.x, point.y));
    }
    if (!current.empty()) {
        runs.push_back(std::move(current));
    }
    return runs;
}

// Equal x values count as increasing; only a step backwards fails.
bool increasingX(const PixelRun& run) {
    for (std::size_t i = 1; i < run.size(); ++i) {
        if (run[i].x() < run[i - 1].x()) {
            return false;
        }
    }
    return true;
}

// Per pixel column: the first, lowest, highest and last point, in their order.
PixelRun thinned(const PixelRun& run) {
    // The run must be non-empty with x never decreasing; lineRuns checks both. The reserve allows
    // 4 points per column across the run's span.
    PixelRun kept;
    kept.reserve(std::size_t(4 * (run.back().x() - run.front().x() + 2)));
    std::size_t start = 0;
    while (start < run.size()) {
        const double column = std::floor(run[start].x());
        std::size_t end = start;
        std::size_t low = start;
        std::size_t high = start;
        while (end < run.size() && std::floor(run[end].x()) == column) {
            if (run[end].y() < run[low].y()) {
                low = end;
            }
            if (run[end].y() > run[high].y()) {
                high = end;
            }
            ++end;
        }
        // The picks are in ascending index order, so duplicates are always adjacent and dropped by
        // the check below. Example: a column covering indices 3 to 7 with the lowest y at 6 and
        // the highest at 4 keeps 3, 4, 6 and 7.
        std::size_t picks[4] = {start, std::min(low, high), std::max(low, high), end - 1};
        for (int i = 0; i < 4; ++i) {
            if (i == 0 || picks[i] != picks[i - 1]) {
                kept.push_back(run[picks[i]]);
            }
        }
        start = end;
    }
    return kept;
}

QPainterPath straightPath(const PixelRun& run) {
    QPainterPath path(run.front());
    for (std::size_t i = 1; i < run.size(); ++i) {
        path.lineTo(run[i]);
    }
    return path;
}

// Cubic pieces through the points, their handles along the neighbours' chord.
QPainterPath curvedPath(const PixelRun& run, const LineChartSeries& series) {
    QPainterPath path(run.front());
    // The handle carries over from the previous point, so the first segment starts with a zero
    // handle.
    QPointF handle;
    const double threshold = series.preventCurveOverShootingThreshold;
    for (std::size_t i = 1; i < run.size(); ++i) {
        const QPointF current = run[i];
        const QPointF previous = run[i - 1];
        // At the last point, next is the point itself.
        const QPointF next = run[i + 1 < run.size() ? i + 1 : i];
        const QPointF control1 = previous + handle;
        // Example: previous (0,0), next (20,10) and smoothness 0.5 give handle (5, 2.5).
        handle = (next - previous) / 2 * series.curveSmoothness;
        // A neighbour within the threshold on an axis zeroes the handle on that axis, flattening
        // the curve there.
        if (series.preventCurveOverShooting) {
            if (std::abs(next.y() - current.y()) <= threshold ||
                std::abs(current.y() - previous.y()) <= threshold) {
                handle.setY(0);
            }
            if (std::abs(next.x() - current.x()) <= threshold ||
                std::abs(current.x() - previous.x()) <= threshold) {
                handle.setX(0);
            }
        }
        path.cubicTo(control1, current - handle, current);
    }
    return path;
}

}  // namespace

std::vector<LineRun> lineRuns(const LineChartSeries& series, const AxisChartGeometry& geometry) {
    std::vector<LineRun> runs;
    for (PixelRun& run : pixelRuns(series, geometry)) {
        // Only straight, undashed, x-ordered runs are thinned, and only above 4 points per pixel
        // column. Example: a plot 99 pixels wide thins runs of more than 400 points.
        const bool thin = !series.curved && series.dashPattern.empty() &&
                          double(run.size()) > kPointsPerColumn * (geometry.plot.width() + 1) &&
                          increasingX(run);
        if (thin) {
            run = thinned(run);
        }
        LineRun piece;
        piece.first = run.front();
        piece.last = run.back();
        piece.path = series.curved ? curvedPath(run, series) : straightPath(run);
        runs.push_back(std::move(piece));
    }
    return runs;
}

// Each run is closed separately: from its last point down to the edge, back across to its first x,
// and closed. Gaps therefore stay unfilled.
QPainterPath lineAreaPath(const std::vector<LineRun>& runs, double edgeY) {
    QPainterPath area;
    for (const LineRun& run : runs) {
        QPainterPath piece = run.path;
        piece.lineTo(run.last.x(), edgeY);
        piece.lineTo(run.first.x(), edgeY);
        piece.closeSubpath();
        area.addPath(piece);
    }
    return area;
}
