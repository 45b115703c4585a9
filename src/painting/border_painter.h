#pragma once

#include <QPainter>

#include "painting/decoration_shape.h"

// Where a border's stroke lies relative to the box edge, per side: how far it reaches out of
// the box and into it. A missing side reaches nowhere.
EdgeInsets borderOutside(const Border& border);
EdgeInsets borderInside(const Border& border);

// True when all four sides are present and equal.
bool isUniformBorder(const Border& border);

// Paints `border` around `outline`: the band between the outline grown by each side's outer
// reach and shrunk by its inner reach. Sides of different colors split the band along the lines
// from the outer to the inner corners.
void paintBorder(QPainter& painter, const BoxOutline& outline, const Border& border);
