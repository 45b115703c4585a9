#pragma once

#include <QColor>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "controls/charts/chart_model.h"

// How a point of a line is drawn. A hidden point is a circle of size 0.
struct ChartPointShape {
    enum class Kind { circle, square, cross };
    Kind kind = Kind::circle;
    std::optional<QColor> color;        // none: the point color
    double size = 4.0;                  // circle: radius; square and cross: side
    std::optional<QColor> strokeColor;  // none: the point color darkened
    double strokeWidth = 1.0;           // cross: its line width
    bool hidden() const { return size <= 0; }
    bool operator==(const ChartPointShape&) const = default;

    static ChartPointShape defaultPoint() { return {}; }
    static ChartPointShape defaultSelected() { return {Kind::circle, {}, 8.0, {}, 2.0}; }
    static ChartPointShape hiddenPoint() { return {Kind::circle, {}, 0.0, {}, 1.0}; }
};

// The line from a touched point down to the chart's lowest value.
struct ChartSelectedLine {
    std::optional<QColor> color;  // none: the point color
    double width = 3.0;
    std::vector<double> dashPattern;
    bool operator==(const ChartSelectedLine&) const = default;
};

// What a point rarely gives: its own tooltip style and shapes. Kept apart and shared, so that
// the many points that give none stay small to copy and to compare.
struct LineChartPointStyle {
    std::optional<TextStyle> tooltipStyle;
    std::optional<ChartPointShape> point;
    std::optional<ChartPointShape> selectedPoint;
    std::optional<ChartSelectedLine> selectedLine;
    bool empty() const { return *this == LineChartPointStyle{}; }
    bool operator==(const LineChartPointStyle&) const = default;
};

struct LineChartPoint {
    double x = 0;
    double y = 0;
    QString tooltip;
    TextAlign tooltipAlign = TextAlign::center;
    bool showTooltip = true;
    bool selected = false;
    bool showAboveLine = true;
    bool showBelowLine = true;
    // None when the point gives no style of its own.
    std::shared_ptr<const LineChartPointStyle> style;

    const LineChartPointStyle& ownStyle() const;
    bool finite() const;
    bool operator==(const LineChartPoint& other) const;
};

// The area between a line and the top or the bottom of the plot.
struct LineChartArea {
    std::optional<QColor> color;
    std::optional<Gradient> gradient;
    std::optional<double> cutoffY;
    // The lines from the points to the area's edge; none: no lines.
    std::optional<ChartLineStyle> pointLines;
    bool operator==(const LineChartArea&) const = default;
};

struct LineChartSeries {
    QString id;
    std::vector<LineChartPoint> points;
    // The records the points were read from: a later read takes over the points whose record
    // is unchanged.
    std::vector<Control> records;
    QColor color{0x00, 0xBC, 0xD4};  // cyan
    std::optional<Gradient> gradient;
    double strokeWidth = 2.0;
    bool curved = false;
    double curveSmoothness = 0.35;
    bool strokeCapRound = false;
    bool preventCurveOverShooting = false;
    double preventCurveOverShootingThreshold = 10.0;
    std::vector<double> dashPattern;
    std::optional<BoxShadow> shadow;
    std::optional<LineChartArea> above;
    std::optional<LineChartArea> below;
    std::optional<ChartPointShape> point;
    std::optional<ChartPointShape> selectedPoint;
    std::optional<ChartSelectedLine> selectedLine;
    bool operator==(const LineChartSeries&) const = default;
};

struct LineChartData {
    AxisChartFrame frame;
    std::vector<LineChartSeries> series;
    std::optional<double> pointLineStart;
    std::optional<double> pointLineEnd;
    bool operator==(const LineChartData&) const = default;
};
