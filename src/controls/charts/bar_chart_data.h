/*
 * Plain data of a bar chart as read from its controls: groups of rods, each rod with an optional
 * background rod and stack items, plus the axes frame. Defaulted equality lets two charts be
 * compared member by member.
 */
#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "controls/charts/chart_model.h"
#include "style/geometry.h"

struct BarChartStackItem {
    // In chart values, not pixels; when drawn, the order of fromY and toY does not matter.
    double fromY = 0;
    double toY = 0;
    QColor color;
    std::optional<BorderSide> border;
    bool operator==(const BarChartStackItem&) const = default;
};

struct BarChartRod {
    std::optional<double> fromY;  // none: from zero
    double toY = 0;
    // In pixels; when no border radius is given, each corner is rounded by half of this.
    double width = 8.0;
    std::optional<QColor> color;
    std::optional<Gradient> gradient;
    std::optional<BorderRadius> borderRadius;
    std::optional<BorderSide> border;
    // The rod drawn behind, when any of its values is given.
    bool background = false;
    std::optional<double> bgFromY;
    std::optional<double> bgToY;
    std::optional<QColor> bgColor;
    std::optional<Gradient> bgGradient;
    bool selected = false;
    QString tooltip;
    std::optional<TextStyle> tooltipStyle;
    TextAlign tooltipAlign = TextAlign::center;
    bool showTooltip = true;
    std::vector<BarChartStackItem> stack;
    double base() const { return fromY.value_or(0.0); }
    bool operator==(const BarChartRod&) const = default;
};

struct BarChartGroup {
    // The value shown as this group's label on the top and bottom axes.
    qint64 x = 0;
    // The pixel gap between side-by-side rods; unused when groupVertically is set.
    double barsSpace = 2.0;
    bool groupVertically = false;
    std::vector<BarChartRod> rods;
    bool operator==(const BarChartGroup&) const = default;
};

struct BarChartData {
    AxisChartFrame frame;
    std::vector<BarChartGroup> groups;
    // None: the groups spread evenly over the width.
    std::optional<double> groupsSpace;
    bool operator==(const BarChartData&) const = default;
};
