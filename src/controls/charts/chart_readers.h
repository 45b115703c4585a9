#pragma once

#include <QString>
#include <optional>

#include "base/json_value.h"
#include "controls/charts/chart_model.h"
#include "state/view_models.h"
#include "style/color_scheme_lookup.h"

// Readers of what line and bar charts share: axes, grid lines, border, ranges, tooltip looks.

// The line JSON object ({"color", "width", "dash_pattern"}); none for anything but an object
// with at least one of those keys (the chart's default line).
std::optional<ChartLineStyle> chartLineStyleFromJson(const ColorSchemeLookup* theme,
                                                     std::optional<JsonValue> json);
std::optional<ChartLineStyle> parseChartLineStyle(const ColorSchemeLookup* theme,
                                                  const Control& control, const QString& name);

// The grid line JSON: a line and its "interval".
std::optional<ChartGridLines> parseChartGridLines(const ColorSchemeLookup* theme,
                                                  const Control& control, const QString& name);

// The "axis" children named "l", "t", "r" and "b" of a chart.
ChartAxes readChartAxes(const ControlTreeViewModel& chart);

enum class AxisChartKind { line, bar };

// The chart-level attributes of a line or bar chart, axes included.
AxisChartFrame readAxisChartFrame(const ControlTreeViewModel& chart, const ColorSchemeLookup* theme,
                                  AxisChartKind kind);

// A finite number attribute; none when absent, unreadable or not finite.
std::optional<double> finiteAttr(const Control& control, const QString& name);

// The tooltip text of a value the server left without one: the number as the server would
// write it ("7.5", "3.0").
QString defaultTooltipText(double value);

bool isNamed(const Control& control, const char* name);
bool isOfType(const Control& control, const char* type);
