#pragma once

#include <QColor>
#include <optional>
#include <string_view>
#include <vector>

#include "base/json_value.h"
#include "style/color_scheme_lookup.h"
#include "style/decoration.h"

// The parts every gradient reader shares.

// A "colors" list: each entry must name a color, else the control's build fails.
std::vector<QColor> gradientColorsFromJson(const ColorSchemeLookup* theme,
                                           std::optional<JsonValue> json);
// A list of stops; entries that are not numbers are dropped.
std::vector<double> gradientStopsFromJson(std::optional<JsonValue> json);

// What every gradient object gives: its "type" (exact spelling), colors, the stops under
// `stopsKey` and "tile_mode". None for an unknown or missing type; the points are the caller's.
std::optional<Gradient> gradientShaderFromJson(const ColorSchemeLookup* theme, JsonValue json,
                                               std::string_view stopsKey);
