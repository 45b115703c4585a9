#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/charts/chart_geometry.h"
#include "controls/charts/chart_model.h"
#include "controls/charts/chart_scene.h"
#include "items/text/styled_paragraph.h"

// One place on an axis: a value and where it lies along the axis, in pixels.
struct AxisMark {
    double value = 0;
    double position = 0;
};

// What line and bar charts share: the plot inside the axes' bands, the background, the grid,
// the border, the default numbers at the ticks, and the placed titles and label controls.
class AxisChartScene : public ChartScene {
public:
    std::vector<std::optional<QPointF>> childCenters(QSizeF size) const override;
    QMarginsF labelOverhang(QSizeF size, const std::vector<QSizeF>& placedSizes) const override;

    AxisChartGeometry geometry(QSizeF size) const;
    const AxisChartFrame& frame() const { return frame_; }

protected:
    // `x` and `y`: the value ranges, limits of the frame applied.
    AxisChartScene(AxisChartFrame frame, TextStyle labelStyle, ChartRange x, ChartRange y);

    // Where an axis asks for labels. Left and right follow the y ticks, top and bottom the x
    // ticks; a bar chart puts top and bottom at its groups.
    virtual std::vector<AxisMark> marks(ChartSide side, const AxisChartGeometry& geometry) const;
    std::vector<AxisMark> valueMarks(ChartSide side, const AxisChartGeometry& geometry) const;

    void paintUnderData(QPainter& painter, const AxisChartGeometry& geometry) const;
    void paintOverData(QPainter& painter, const AxisChartGeometry& geometry) const;

private:
    struct Placed {
        ChartSide side;
        bool title = false;
        double value = 0;
    };
    double tickInterval(ChartSide side, const AxisChartGeometry& geometry) const;
    void paintGrid(QPainter& painter, const AxisChartGeometry& geometry) const;
    // The chart's own numbers of the axes that show labels without label controls, each
    // laid out and centred on its tick.
    void forEachDefaultLabel(
        const AxisChartGeometry& geometry,
        const std::function<void(const StyledParagraph&, QPointF center)>& visit) const;
    void paintDefaultLabels(QPainter& painter, const AxisChartGeometry& geometry) const;

    AxisChartFrame frame_;
    TextStyle labelStyle_;
    ChartRange x_;
    ChartRange y_;
    std::vector<Placed> placedRoles_;
};

// A straight line in a chart line style, dashes included.
void paintChartLine(QPainter& painter, QPointF from, QPointF to, const ChartLineStyle& style);
