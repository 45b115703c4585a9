#pragma once

#include "utils/text_style.h"

// `over` laid over `base`: every value `over` gives wins, the rest comes from `base`.
// Decorations and shadows of `over` replace those of `base` when it has any.
TextStyle mergeTextStyle(const TextStyle& base, const TextStyle& over);
