#pragma once

#include "style/color_scheme_lookup.h"
#include "base/json_value.h"
#include "style/theme/component_theme.h"

struct ThemeData;

// The base's component theme of that kind with every key the object gives replaced; keys the
// object leaves out keep the base's value, unknown keys and unknown enumeration names are
// ignored. Colors resolve role names against `theme` (the base theme). Anything but a JSON object
// fails the build of the control that carries the theme.
ComponentTheme mergeComponentTheme(ComponentThemeKind kind, const ComponentTheme& base,
                                   JsonValue json, const ThemeData& theme);
