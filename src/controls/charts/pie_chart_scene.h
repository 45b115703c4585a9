#pragma once

#include <memory>

#include "controls/charts/chart_scene.h"
#include "controls/charts/pie_chart_data.h"

// A pie chart laid out for drawing: its sections as rings around the centre space, clockwise
// from the start angle, with their titles; badges are placed children.
class PieChartScene final : public ChartScene {
public:
    explicit PieChartScene(std::shared_ptr<const PieChartData> data);

    void paint(QPainter& painter, QSizeF size) const override;
    void paintOverlay(QPainter&, QSizeF, const ChartTouch&) const override {}
    // The section under the position; a touch outside every section touches section -1.
    ChartTouch touchAt(QPointF position, QSizeF size) const override;
    bool showsTouches() const override { return false; }
    std::vector<std::optional<QPointF>> childCenters(QSizeF size) const override;

    const PieChartData& data() const { return *data_; }

private:
    struct Sweep {
        double start = 0;  // degrees, clockwise from the right
        double span = 0;
    };
    std::vector<Sweep> sweeps() const;
    QPointF along(QPointF center, const Sweep& sweep, double radius) const;

    std::shared_ptr<const PieChartData> data_;
    std::vector<int> badgeSections_;
};
