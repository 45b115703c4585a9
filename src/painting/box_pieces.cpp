#include "painting/box_pieces.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "painting/shadow_mesh.h"

namespace {

using Vertex = QSGGeometry::ColoredPoint2D;

Vertex mix(const Vertex& a, const Vertex& b, float t) {
    const auto channel = [t](uchar p, uchar q) {
        return uchar(std::lround(float(p) + (float(q) - float(p)) * t));
    };
    Vertex v;
    v.set(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, channel(a.r, b.r), channel(a.g, b.g),
          channel(a.b, b.b), channel(a.a, b.a));
    return v;
}

// The part of a convex polygon where `side(v)` (a signed distance) is not positive.
std::vector<Vertex> clipped(const std::vector<Vertex>& polygon, auto side) {
    std::vector<Vertex> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float da = side(a);
        const float db = side(b);
        if (da <= 0) {
            out.push_back(a);
        }
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            out.push_back(mix(a, b, da / (da - db)));
        }
    }
    return out;
}

// The part of a triangle inside piece `piece` of `cuts`.
std::vector<Vertex> partIn(std::vector<Vertex> polygon, const EdgeCuts& cuts, size_t piece) {
    const float left = float(cuts.leftEnd);
    const float right = float(cuts.rightEnd);
    const float above = float(std::min(cuts.middle, cuts.hiddenBelow));
    const float below = float(std::max(cuts.middle, cuts.hiddenAbove));
    switch (piece) {
        case 0:
            return clipped(polygon, [=](const Vertex& v) { return v.x - left; });
        case 1:
            return clipped(polygon, [=](const Vertex& v) { return right - v.x; });
        default:
            polygon = clipped(polygon, [=](const Vertex& v) { return left - v.x; });
            polygon = clipped(polygon, [=](const Vertex& v) { return v.x - right; });
            return piece == 2 ? clipped(polygon, [=](const Vertex& v) { return v.y - above; })
                              : clipped(polygon, [=](const Vertex& v) { return below - v.y; });
    }
}

// The triangles of `writers`, in order, sorted into the four edge pieces of `cuts`. A triangle
// across a cut is cut in two along it, so that no piece reaches into another: Qt's renderer
// stops merging at a node that overlaps anything drawn since the batch began.
std::vector<QSGGeometry*> edgePieces(std::initializer_list<const MeshWriter*> writers,
                                     const EdgeCuts& cuts) {
    struct Piece {
        MeshWriter mesh;
        std::vector<int> remap;  // the piece's index of each of the writer's vertices, or -1
    };
    std::array<Piece, 4> pieces;
    for (const MeshWriter* writer : writers) {
        for (Piece& piece : pieces) {
            piece.remap.assign(writer->vertices.size(), -1);
        }
        for (size_t i = 0; i + 2 < writer->indices.size(); i += 3) {
            const quint16 corners[3] = {writer->indices[i], writer->indices[i + 1],
                                        writer->indices[i + 2]};
            std::array<size_t, 3> homes;
            for (size_t k = 0; k < 3; ++k) {
                const Vertex& v = writer->vertices[corners[k]];
                homes[k] = cuts.pieceOf({v.x, v.y});
            }
            if (homes[0] == homes[1] && homes[1] == homes[2]) {
                if (homes[0] == EdgeCuts::hidden) {
                    continue;
                }
                Piece& piece = pieces[homes[0]];
                for (quint16 corner : corners) {
                    int& slot = piece.remap[corner];
                    if (slot < 0) {
                        slot = int(piece.mesh.vertices.size());
                        piece.mesh.vertices.push_back(writer->vertices[corner]);
                    }
                    piece.mesh.indices.push_back(quint16(slot));
                }
                continue;
            }
            const std::vector<Vertex> triangle{writer->vertices[corners[0]],
                                               writer->vertices[corners[1]],
                                               writer->vertices[corners[2]]};
            for (size_t p = 0; p < pieces.size(); ++p) {
                const std::vector<Vertex> part = partIn(triangle, cuts, p);
                if (part.size() < 3) {
                    continue;
                }
                MeshWriter& mesh = pieces[p].mesh;
                const int first = int(mesh.vertices.size());
                mesh.vertices.insert(mesh.vertices.end(), part.begin(), part.end());
                mesh.fan(first, int(part.size()));
            }
        }
    }
    std::vector<QSGGeometry*> geometries;
    for (const Piece& piece : pieces) {
        if (!piece.mesh.indices.empty()) {
            geometries.push_back(toGeometry(piece.mesh));
        }
    }
    return geometries;
}

}  // namespace

EdgeCuts EdgeCuts::around(const BoxOutline& outline, double reach) {
    const BorderRadius& radii = outline.radii;
    const QRectF& rect = outline.rect;
    EdgeCuts cuts{rect.left() + std::max({radii.topLeft, radii.bottomLeft, 0.0}) + reach,
                  rect.right() - std::max({radii.topRight, radii.bottomRight, 0.0}) - reach,
                  rect.center().y()};
    // Ends that meet leave no runs between them.
    if (cuts.leftEnd > cuts.rightEnd) {
        cuts.leftEnd = cuts.rightEnd = (cuts.leftEnd + cuts.rightEnd) / 2;
    }
    return cuts;
}

size_t EdgeCuts::pieceOf(QPointF point) const {
    if (point.x() < leftEnd) {
        return 0;
    }
    if (point.x() > rightEnd) {
        return 1;
    }
    if (point.y() < middle) {
        return point.y() > hiddenBelow ? hidden : 2;
    }
    return point.y() < hiddenAbove ? hidden : 3;
}

BoxPieces buildBoxPieces(const SolidBoxMesh& mesh, const std::vector<BoxShadow>& shadows) {
    MeshWriter edge;
    MeshWriter core;
    const bool split = isOpaqueColor(mesh.fill);
    writeSolidBox(mesh, edge, split ? &core : nullptr);
    BoxPieces pieces;
    std::vector<QPointF> corePolygon;
    if (split) {
        pieces.core = toGeometry(core);
        // The fan's own points: the polygon it fills, exactly.
        for (const QSGGeometry::ColoredPoint2D& point : core.vertices) {
            corePolygon.emplace_back(point.x, point.y);
        }
    }
    MeshWriter shade;
    bool shiftedSideways = false;
    for (const BoxShadow& shadow : shadows) {
        if (shadow.color.alpha() > 0) {
            writeShadowMesh(mesh.outline, shadow, mesh.pixelsPerUnit, mesh.feather, corePolygon,
                            shade);
            shiftedSideways = shiftedSideways || shadow.offset.x != 0;
        }
    }
    const double reach = (mesh.border ? mesh.border->width : 0) + mesh.feather;
    EdgeCuts cuts = EdgeCuts::around(mesh.outline, reach);
    if (split) {
        // Between the ends the core's edges are straight: whatever lies beyond them is hidden.
        cuts.hiddenBelow = mesh.outline.rect.top() - opaqueCoreInset(mesh);
        cuts.hiddenAbove = mesh.outline.rect.bottom() + opaqueCoreInset(mesh);
    }
    if (!split && mesh.fill.alpha() > 0) {
        // A see-through fill lies under whatever the box holds: no piece could leave it free.
        MeshWriter whole = std::move(shade);
        const int offset = int(whole.vertices.size());
        whole.vertices.insert(whole.vertices.end(), edge.vertices.begin(), edge.vertices.end());
        for (quint16 index : edge.indices) {
            whole.indices.push_back(quint16(index + offset));
        }
        pieces.edges.push_back(toGeometry(whole));
        return pieces;
    }
    if (shiftedSideways) {
        // A shadow moved sideways runs past the ends' cuts, under the box's edge in another
        // piece: its pieces must all come first.
        pieces.edges = edgePieces({&shade}, cuts);
        for (QSGGeometry* geometry : edgePieces({&edge}, cuts)) {
            pieces.edges.push_back(geometry);
        }
    } else {
        pieces.edges = edgePieces({&shade, &edge}, cuts);
    }
    return pieces;
}

void setBoxPieceNodes(QSGNode& parent, const SolidBoxMesh& mesh,
                      const std::vector<BoxShadow>& shadows) {
    const BoxPieces pieces = buildBoxPieces(mesh, shadows);
    std::vector<std::pair<QSGGeometry*, bool>> wanted;
    for (QSGGeometry* edge : pieces.edges) {
        wanted.emplace_back(edge, false);
    }
    // Last, so that it hides the parts of the shadows under it: the opaque pass tests depth.
    if (pieces.core != nullptr) {
        wanted.emplace_back(pieces.core, true);
    }
    QSGNode* child = parent.firstChild();
    for (const auto& [geometry, opaque] : wanted) {
        auto* node = static_cast<QSGGeometryNode*>(child);
        if (node != nullptr && isOpaqueNode(*node) == opaque) {
            node->setGeometry(geometry);
            node->markDirty(QSGNode::DirtyGeometry);
            child = child->nextSibling();
            continue;
        }
        QSGGeometryNode* fresh = newSolidBoxNode(geometry, opaque);
        if (child != nullptr) {
            parent.insertChildNodeBefore(fresh, child);
        } else {
            parent.appendChildNode(fresh);
        }
    }
    while (child != nullptr) {
        QSGNode* next = child->nextSibling();
        parent.removeChildNode(child);
        delete child;
        child = next;
    }
}
