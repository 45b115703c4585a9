#pragma once

#include <QPointF>
#include <QSGGeometry>
#include <limits>
#include <vector>

#include "painting/rounded_rect_geometry.h"

// The lines that sort a box's edge into four pieces: the left and right ends (as wide as their
// corners plus `reach`) and the runs along the top and the bottom between them.
// Along the runs, anything below `hiddenBelow` (top run) or above `hiddenAbove` (bottom run)
// lies under the box's opaque core and is left out.
struct EdgeCuts {
    double leftEnd = 0;
    double rightEnd = 0;
    double middle = 0;
    double hiddenBelow = std::numeric_limits<double>::infinity();
    double hiddenAbove = -std::numeric_limits<double>::infinity();
    static EdgeCuts around(const BoxOutline& outline, double reach);
    // 0 left end, 1 right end, 2 top run, 3 bottom run, or `hidden`; a point on a cut may lie
    // on either side.
    static constexpr size_t hidden = 4;
    size_t pieceOf(QPointF point) const;
};

// A box drawn so that Qt's renderer can merge many boxes, and the content on them, into a few
// batches. Translucent nodes batch only while nothing between them overlaps, and a box's content
// lies on the box: so the opaque inside of the fill is one opaque node (drawn in the opaque
// pass, where overlaps do not matter), and only the soft edge, the border and anything
// see-through stay translucent, cut into edge pieces that leave the content's place free.
// A see-through fill is one piece, under everything the box holds.
//
// Shadows (of the normal blur style) are bands of the same coloured triangles, drawn first in
// each piece: sharing one material with every edge and outline lets the shadow of one box
// overlap the edge of its neighbour and still join its batch, which a shadow texture could not.
// Their parts under the opaque core are left out. The caller owns the geometries.
struct BoxPieces {
    QSGGeometry* core = nullptr;      // opaque; none unless the fill is opaque
    std::vector<QSGGeometry*> edges;  // translucent, in drawing order
};
BoxPieces buildBoxPieces(const SolidBoxMesh& mesh, const std::vector<BoxShadow>& shadows);

// Makes `parent`'s children draw `mesh` with `shadows` as BoxPieces: the edge pieces in order,
// then the core. Children it made before are kept and given new geometry where they fit, so a
// changing box (an animated color or radius) does not add and remove nodes, which would make
// the renderer rebuild its lists for the whole window.
void setBoxPieceNodes(QSGNode& parent, const SolidBoxMesh& mesh,
                      const std::vector<BoxShadow>& shadows = {});
