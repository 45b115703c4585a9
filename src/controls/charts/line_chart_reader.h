#pragma once

#include "controls/charts/line_chart_data.h"
#include "state/view_models.h"
#include "style/color_scheme_lookup.h"

// The point JSON ("point", "selectedPoint"): false hides the point, true gives `defaultShape`,
// an object a circle, square or cross; any other type draws nothing.
std::optional<ChartPointShape> chartPointShapeFromJson(const ColorSchemeLookup* theme,
                                                       std::optional<JsonValue> json,
                                                       const ChartPointShape& defaultShape);

// The selected-line JSON ("selectedBelowLine"): false an invisible line, true the default line
// in the point color, an object a line.
std::optional<ChartSelectedLine> chartSelectedLineFromJson(const ColorSchemeLookup* theme,
                                                           std::optional<JsonValue> json);

// One "data" child of a line chart with its visible points; the points of `previous` (the same
// series read before, in the same theme) whose records are unchanged are taken over.
LineChartSeries readLineChartSeries(const ControlTreeViewModel& series,
                                    const ColorSchemeLookup* theme,
                                    const LineChartSeries* previous = nullptr);
LineChartPoint readLineChartPoint(const Control& point, const ColorSchemeLookup* theme);

// A whole line chart; `previous`: the chart read before in the same theme, if any.
LineChartData readLineChart(const ControlTreeViewModel& chart, const ColorSchemeLookup* theme,
                            const LineChartData* previous = nullptr);
