#pragma once

#include <memory>

#include "controls/charts/axis_chart_scene.h"
#include "controls/charts/line_chart_data.h"

// A line chart laid out for drawing: areas, shadows, lines and points in the picture; the
// touched points' indicators and the tooltip group over it.
class LineChartScene final : public AxisChartScene {
public:
    LineChartScene(std::shared_ptr<const LineChartData> data, TextStyle labelStyle);

    void paint(QPainter& painter, QSizeF size) const override;
    void paintOverlay(QPainter& painter, QSizeF size, const ChartTouch& touch) const override;
    // Per series, the finite point nearest along x within the touch distance.
    ChartTouch touchAt(QPointF position, QSizeF size) const override;
    bool showsTouches() const override { return data_->frame.interactive; }

    // The tooltip groups shown for `touch`: the touched spots as one group, or, when the chart
    // is not interactive, its selected points grouped by x.
    std::vector<std::vector<ChartSpot>> tooltipGroups(const ChartTouch& touch) const;
    // The tooltip box of a group, for tests.
    QRectF tooltipRect(const std::vector<ChartSpot>& group, QSizeF size) const;

    const LineChartData& data() const { return *data_; }

private:
    const LineChartPoint& pointOf(const ChartSpot& spot) const;
    QColor pointColor(const ChartSpot& spot) const;
    std::vector<ChartTooltipItem> tooltipItems(const std::vector<ChartSpot>& group) const;
    QPointF tooltipAnchor(const std::vector<ChartSpot>& group,
                          const AxisChartGeometry& geometry) const;
    void paintSeries(QPainter& painter, const LineChartSeries& series,
                     const AxisChartGeometry& geometry) const;
    void paintIndicator(QPainter& painter, const ChartSpot& spot,
                        const AxisChartGeometry& geometry) const;

    std::shared_ptr<const LineChartData> data_;
    std::vector<std::vector<ChartSpot>> standingGroups_;
};

// Draws a point shape centred on `center`; `color` is the point color.
void paintChartPoint(QPainter& painter, QPointF center, const ChartPointShape& shape,
                     const QColor& color);
