#pragma once

#include <QColor>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <optional>
#include <vector>

#include "painting/decoration_shape.h"
#include "painting/mesh_writer.h"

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

// A node for meshes of coloured triangles, owning its geometry (none yet when not given), with
// the one material every such node shares so that they batch. An `opaque` node never
// blends: its triangles must all be opaque, and it is drawn in the renderer's opaque pass.
QSGGeometryNode* newSolidBoxNode(QSGGeometry* geometry = nullptr, bool opaque = false);

// Whether a node made by newSolidBoxNode is an opaque one.
bool isOpaqueNode(const QSGGeometryNode& node);

// Rewrites the mesh of a node made by newSolidBoxNode.
void setSolidBoxMesh(QSGGeometryNode& node, const SolidBoxMesh& mesh);

// Whether `color` hides what lies under it.
bool isOpaqueColor(const QColor& color);

// A plain rectangle of one colour, two triangles, for newSolidBoxNode.
QSGGeometry* buildRectangleGeometry(const QRectF& rect, const QColor& color);

// `old` (a node this made, or none) showing `rect` in `color`: a node of the shared
// vertex-colour material, opaque (drawn in the opaque pass) when the colour is. Backgrounds,
// bars, lines and carets use it, so that they batch with every box.
QSGGeometryNode* colorRectNode(QSGNode* old, const QRectF& rect, const QColor& color);

// Writes the mesh's triangles: the fill, its soft edge, then the border. With `core`, the opaque
// inside of the fill (which must be opaque) goes there as one fan, everything else to `edge`.
void writeSolidBox(const SolidBoxMesh& mesh, MeshWriter& edge, MeshWriter* core);

// Where the fill of `mesh` is fully opaque and covered by nothing else of the mesh: inside its
// soft edge and inside the soft inner edge of its border; a negative distance from the outline.
double opaqueCoreInset(const SolidBoxMesh& mesh);
