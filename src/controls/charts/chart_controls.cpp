/*
 * Registers the three chart tags, each with a factory that builds a ChartControl of the matching
 * ChartKind, so one widget class serves all three.
 */
#include "controls/charts/chart_controls.h"

#include "controls/charts/chart_control.h"
#include "controls/core/control_registry.h"

namespace {

template <ChartKind kind>
std::unique_ptr<ControlWidget> makeChart() {
    return std::make_unique<ChartControl>(kind);
}

}  // namespace

void registerChartControls(ControlRegistry& registry) {
    registry.add("linechart", "LineChart", &makeChart<ChartKind::line>);
    registry.add("barchart", "BarChart", &makeChart<ChartKind::bar>);
    registry.add("piechart", "PieChart", &makeChart<ChartKind::pie>);
}
