#pragma once

class ControlRegistry;

// Adds "linechart", "barchart" and "piechart"; their data controls ("axis", "data", "group",
// "section", ...) have no widget of their own.
void registerChartControls(ControlRegistry& registry);
