#pragma once

#include "style/color_scheme.h"
#include "style/color_scheme_lookup.h"
#include "base/json_value.h"
#include "style/theme/text_theme.h"

// The base scheme with every role the object names replaced ("surface_variant" sets surface
// container highest). Colors resolve role names against `theme`.
ColorScheme parseColorScheme(const ColorScheme& base, JsonValue json,
                             const ColorSchemeLookup* theme);

// The base text theme with every style the object names replaced.
TextTheme parseTextTheme(const TextTheme& base, JsonValue json, const ColorSchemeLookup* theme);
