#pragma once

#include <QColor>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <optional>
#include <vector>

#include "painting/decoration_shape.h"

// Points around `outline`, clockwise from the start of the top-left corner, with
// `segmentsPerCorner` segments on each corner (all corners get the same count, so outlines
// grown or shrunk from one box pair up point by point).
std::vector<QPointF> outlinePoints(const BoxOutline& outline, int segmentsPerCorner);

// Corner segments that keep arcs of `radius` units smooth at `pixelsPerUnit`.
int cornerSegments(double radius, double pixelsPerUnit);

// A solid box, optionally with a uniform border, as one anti-aliased mesh of coloured
// triangles (QSGVertexColorMaterial), so that thousands of boxes draw in a few batches and
// need no texture. `feather` is the width of the soft edge, one device pixel in units.
struct SolidBoxMesh {
    BoxOutline outline;
    QColor fill = Qt::transparent;
    std::optional<BorderSide> border;
    double feather = 1.0;
    double pixelsPerUnit = 1.0;
};

// A new geometry for `mesh`, or `geometry` itself resized and rewritten.
QSGGeometry* buildSolidBoxGeometry(const SolidBoxMesh& mesh, QSGGeometry* geometry = nullptr);

// A node for meshes of coloured triangles, owning its geometry (none yet when not given) and its
// material, of the one kind every such node shares so that they batch.
QSGGeometryNode* newSolidBoxNode(QSGGeometry* geometry = nullptr);

// Rewrites the mesh of a node made by newSolidBoxNode.
void setSolidBoxMesh(QSGGeometryNode& node, const SolidBoxMesh& mesh);

// The ring of an unfilled box with a border, cut into pieces: the left and right ends (as wide
// as their corners) and the straight runs along the top and the bottom. Content inside the ring
// (a button's label, a field's text) overlaps none of the pieces' bounds, so Qt's renderer can
// merge the content of many boxes into one batch and their rings into another; one mesh per
// ring would sit under each box's content and keep every box in batches of its own.
// The pieces hold the triangles of buildSolidBoxGeometry's mesh, so they draw the same pixels.
std::vector<QSGGeometry*> buildRingPieces(const SolidBoxMesh& mesh);
