#pragma once

#include <optional>

#include "style/decoration.h"

// Interpolates two decorations for an implicit animation of a box's decoration.
//
// Colors, corner radii, border sides and shadows blend; a part present on one side only fades
// in or out (its color to transparent, its widths and radii to zero). Gradients of the same
// kind with the same number of colors blend. What cannot blend — gradients of different kinds
// or lengths, images, shapes and blend modes — switches at the midpoint (t = 0.5).
// t = 0 gives `a` and t = 1 gives `b` exactly.
std::optional<BoxDecoration> lerpBoxDecoration(const std::optional<BoxDecoration>& a,
                                               const std::optional<BoxDecoration>& b, double t);

BoxShadow lerpBoxShadow(const BoxShadow& a, const BoxShadow& b, double t);
