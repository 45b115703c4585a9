#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "base/json_value.h"
#include "style/color_scheme_lookup.h"

// The parts every gradient reader shares.

// A "colors" list: each entry must name a color, else the control's build fails.
std::vector<QColor> gradientColorsFromJson(const ColorSchemeLookup* theme,
                                           std::optional<JsonValue> json);
// A list of stops; entries that are not numbers are dropped.
std::vector<double> gradientStopsFromJson(std::optional<JsonValue> json);
