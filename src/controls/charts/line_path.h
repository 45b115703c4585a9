#pragma once

#include <QPainterPath>
#include <vector>

#include "controls/charts/chart_geometry.h"
#include "controls/charts/line_chart_data.h"

// The drawn pieces of one line: a piece ends where a point is not finite, so a bad value leaves
// a gap instead of a line to infinity.
struct LineRun {
    QPainterPath path;
    QPointF first;
    QPointF last;
};

// The runs of `series` in pixels: straight or curved (with its smoothness and the guard
// against overshooting). A long straight line keeps, per pixel column, only its first, lowest,
// highest and last points: what a column can show, so the picture is the same and costs
// a few points per column instead of every point.
std::vector<LineRun> lineRuns(const LineChartSeries& series, const AxisChartGeometry& geometry);

// The area between each run and the horizontal line at `edgeY` (pixels).
QPainterPath lineAreaPath(const std::vector<LineRun>& runs, double edgeY);
