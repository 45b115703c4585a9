#pragma once

#include "controls/charts/bar_chart_data.h"
#include "state/view_models.h"
#include "style/color_scheme_lookup.h"

// One "group" child of a bar chart: its rods and their stack items. A stack item without
// "fromY" or "color" fails the chart's build.
BarChartGroup readBarChartGroup(const ControlTreeViewModel& group, const ColorSchemeLookup* theme);

// A whole bar chart.
BarChartData readBarChart(const ControlTreeViewModel& chart, const ColorSchemeLookup* theme);
