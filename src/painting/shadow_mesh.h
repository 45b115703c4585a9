#pragma once

#include <QPointF>
#include <QSizeF>
#include <vector>

#include "painting/decoration_shape.h"
#include "painting/mesh_writer.h"

// Whether a shadow of a box of size `box` draws as a mesh: blurred all round (the normal style),
// and no wider than the shape itself. A blur wider than the shape also thins the shadow's middle,
// which only the painted picture shows.
bool drawsShadowAsMesh(const BoxShadow& shadow, QSizeF box);

// One shadow as bands of coloured triangles between contours of its shape grown and shrunk
// through its blur. Each point carries the coverage the blur gives there, so the colour
// between points follows the blur's profile to within a few levels, at the corners too.
// Triangles under `hidden` (the convex outline of the box's opaque core, clockwise) cannot show
// and are left out. `feather` is the soft edge of a shadow without blur.
void writeShadowMesh(const BoxOutline& outline, const BoxShadow& shadow, double pixelsPerUnit,
                     double feather, const std::vector<QPointF>& hidden, MeshWriter& writer);
