#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "base/control.h"
#include "style/decoration.h"
#include "style/text_style.h"

// What the chart readers make of a chart's control tree: plain values that the painters, the
// hit tests and the tooltips read. Values that are not finite are kept as read; the geometry
// skips them.

// A straight line of the chart: a grid line, a baseline, the lines under or over points.
struct ChartLineStyle {
    QColor color = Qt::black;
    double width = 2.0;
    std::vector<double> dashPattern;
    bool operator==(const ChartLineStyle&) const = default;
};

struct ChartGridLines {
    ChartLineStyle line;
    std::optional<double> interval;
    bool operator==(const ChartGridLines&) const = default;
};

// A label control placed at one value of an axis.
struct ChartAxisLabel {
    double value = 0;
    Control content;
    bool operator==(const ChartAxisLabel&) const = default;
};

enum class ChartSide { left, top, right, bottom };

struct ChartAxis {
    std::optional<Control> title;
    double titleSize = 16.0;
    bool showLabels = false;
    double labelsSize = 22.0;
    std::optional<double> labelsInterval;
    // Empty: the chart's own numbers are drawn at the ticks.
    std::vector<ChartAxisLabel> labels;
    bool operator==(const ChartAxis&) const = default;
};

// The four axes in the order of `ChartSide`.
struct ChartAxes {
    ChartAxis sides[4];
    const ChartAxis& at(ChartSide side) const { return sides[int(side)]; }
    ChartAxis& at(ChartSide side) { return sides[int(side)]; }
    // Titles are shown only when some axis shows labels.
    bool titlesOn() const;
    bool operator==(const ChartAxes&) const = default;
};

struct ChartTooltipStyle {
    QColor background;
    double radius = 4.0;
    double margin = 16.0;
    double paddingX = 16.0;
    double paddingY = 8.0;
    double maxWidth = 120.0;
    double rotation = 0.0;  // degrees
    double horizontalOffset = 0.0;
    std::optional<BorderSide> border;
    bool fitInsideHorizontally = false;
    bool fitInsideVertically = false;
    bool showOnTopOfChartBox = false;
    enum class Direction { automatic, top, bottom } direction = Direction::automatic;
    bool operator==(const ChartTooltipStyle&) const = default;
};

// One text of a tooltip.
struct ChartTooltipItem {
    QString text;
    TextStyle style;
    TextAlign align = TextAlign::center;
    bool operator==(const ChartTooltipItem&) const = default;
};

// What every axis chart (line, bar) reads from the chart control itself.
struct AxisChartFrame {
    ChartAxes axes;
    std::optional<Border> border;
    std::optional<QColor> background;
    std::optional<ChartGridLines> horizontalGrid;
    std::optional<ChartGridLines> verticalGrid;
    std::optional<double> minX, maxX, minY, maxY;
    std::optional<double> baselineX, baselineY;
    bool interactive = true;
    ChartTooltipStyle tooltip;
    bool operator==(const AxisChartFrame&) const = default;
};
