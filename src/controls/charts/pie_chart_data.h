/*
 * Plain data for a pie chart: its sections in order, each with a value, a colour, a ring width, an
 * optional title and an optional badge control, plus the chart's centre space and gap settings.
 * Defaulted equality lets callers compare whole charts.
 */
#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "base/control.h"
#include "style/decoration.h"
#include "style/text_style.h"

struct PieChartSection {
    double value = 0;
    QColor color;
    double radius = 40.0;
    QString title;
    std::optional<TextStyle> titleStyle;
    double titlePosition = 0.5;  // along the ring: 0 inner edge, 1 outer edge
    // Uses the same 0 to 1 scale across the ring as titlePosition, and places the badge centre.
    double badgePosition = 0.5;
    std::optional<BorderSide> border;
    std::optional<Control> badge;
    bool operator==(const PieChartSection&) const = default;
};

struct PieChartData {
    std::vector<PieChartSection> sections;
    std::optional<QColor> centerSpaceColor;
    double centerSpaceRadius = 0.0;
    double sectionsSpace = 2.0;
    double startDegreeOffset = 0.0;
    bool operator==(const PieChartData&) const = default;
};
