#pragma once

#include <QPainter>
#include <QRectF>
#include <vector>

#include "controls/charts/chart_model.h"

// A tooltip box of one or more texts, stacked, as line and bar charts show them.
struct ChartTooltipPlacement {
    // The point the box keeps its distance from: the top (or bottom) centre of the item.
    QPointF anchor;
    bool below = false;  // the box hangs under the anchor
    QRectF plot;
    QSizeF size;
};

// The box the tooltip takes (before rotation), for tests and hit checks.
QRectF chartTooltipRect(const ChartTooltipStyle& style, const std::vector<ChartTooltipItem>& items,
                        const ChartTooltipPlacement& placement);

void paintChartTooltip(QPainter& painter, const ChartTooltipStyle& style,
                       const std::vector<ChartTooltipItem>& items,
                       const ChartTooltipPlacement& placement);
