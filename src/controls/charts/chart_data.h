#pragma once

#include <memory>
#include <variant>

#include "controls/charts/bar_chart_data.h"
#include "controls/charts/chart_events.h"
#include "controls/charts/chart_scene.h"
#include "controls/charts/line_chart_data.h"
#include "controls/charts/pie_chart_data.h"
#include "state/view_models.h"
#include "style/color_scheme_lookup.h"

// The data of any chart, as read from its control tree.
using ChartData = std::variant<LineChartData, BarChartData, PieChartData>;

// Reads the chart of `kind` from its tree; `previous`, the data read before in the same theme,
// lends what did not change. Throws ControlBuildError for what fails the build.
ChartData readChartData(ChartKind kind, const ControlTreeViewModel& chart,
                        const ColorSchemeLookup* theme, const ChartData* previous = nullptr);

// The data set between `from` (t = 0) and `to` (t = 1): the values of points, rods and
// sections move; everything else, and data sets of another shape, are `to`'s.
ChartData lerpChartData(const ChartData& from, const ChartData& to, double t);

// The scene shares the data, which stays unchanged.
std::shared_ptr<const ChartScene> makeChartScene(std::shared_ptr<const ChartData> data,
                                                 const TextStyle& labelStyle);
