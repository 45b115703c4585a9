#pragma once

#include <memory>

#include "controls/charts/axis_chart_scene.h"
#include "controls/charts/bar_chart_data.h"

// A bar chart laid out for drawing: its groups spread over the plot, each rod with its
// background rod and stack items; the touched (or selected) rods' tooltips over it.
class BarChartScene final : public AxisChartScene {
public:
    BarChartScene(std::shared_ptr<const BarChartData> data, TextStyle labelStyle);

    void paint(QPainter& painter, QSizeF size) const override;
    void paintOverlay(QPainter& painter, QSizeF size, const ChartTouch& touch) const override;
    ChartTouch touchAt(QPointF position, QSizeF size) const override;
    bool showsTouches() const override { return data_->frame.interactive; }

    // The rectangle of a rod, in pixels.
    QRectF rodRect(int group, int rod, QSizeF size) const;
    // The rods whose tooltips show for `touch`.
    std::vector<ChartSpot> tooltipRods(const ChartTouch& touch) const;
    QRectF tooltipRect(const ChartSpot& rod, QSizeF size) const;
    ChartTooltipItem tooltipItem(const ChartSpot& rod) const;

    const BarChartData& data() const { return *data_; }

protected:
    std::vector<AxisMark> marks(ChartSide side, const AxisChartGeometry& geometry) const override;

private:
    // Left edges of the groups and their widths.
    std::vector<std::pair<double, double>> groupSpans(const AxisChartGeometry& geometry) const;
    QRectF rodRect(const AxisChartGeometry& geometry,
                   const std::vector<std::pair<double, double>>& spans, int group, int rod) const;
    void paintRod(QPainter& painter, const BarChartRod& rod, const QRectF& rect,
                  const AxisChartGeometry& geometry) const;
    void paintTooltip(QPainter& painter, const ChartSpot& rod, const AxisChartGeometry& geometry,
                      const std::vector<std::pair<double, double>>& spans) const;

    std::shared_ptr<const BarChartData> data_;
    std::vector<ChartSpot> standing_;
};
