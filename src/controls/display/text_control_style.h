#pragma once

#include <optional>

#include "style/text_style.h"

class Control;
class ThemeScope;

// The style of a "text" control over `inherited` (what an ancestor gives the text inside it),
// else over the theme's body style: the theme style named by "style"
// or "theme_style" (with a "style" JSON laid over it), then "size", "weight", "italic",
// "fontFamily", "color" and "bgcolor". A "weight" of "w" and a number also sets the "wght"
// variation axis; any other weight clears it. Without a color the theme's text color applies.
// Inside an ancestor's style a theme style sets the type but not the color.
TextStyle resolveTextControlStyle(const Control& control, const ThemeScope& theme,
                                  const std::optional<TextStyle>& inherited = std::nullopt);
