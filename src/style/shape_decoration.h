#pragma once

#include "style/decoration.h"

// Gives `decoration` the outline of `shape`: a circle, a stadium (corners rounded to half the
// shorter side) or the corner radii of a rectangle kind.
void applyOutlinedShape(BoxDecoration& decoration, const OutlinedBorder& shape);
