#pragma once

#include "controls/charts/pie_chart_data.h"
#include "state/view_models.h"
#include "style/color_scheme_lookup.h"

// A pie chart: its visible "section" children, each with its badge (the first visible child
// named "badge").
PieChartData readPieChart(const ControlTreeViewModel& chart, const ColorSchemeLookup* theme);
