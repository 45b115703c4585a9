#pragma once

#include "style/text_style.h"

// `over` laid over `base`: every value `over` gives wins, the rest comes from `base`.
// Decorations and shadows of `over` replace those of `base` when it has any.
TextStyle mergeTextStyle(const TextStyle& base, const TextStyle& over);

// The style of a text drawn in its control's own foreground (a button's label, a field's hint):
// the theme's style without its color, which is the type scale's text color and must not win
// over the control's foreground, with the app's own style laid over it. The result has a color
// only when the app's style gives one; otherwise the control draws it in its foreground.
TextStyle foregroundTextStyle(TextStyle themed, const std::optional<TextStyle>& own);
