/*
 * Builds scene-graph triangle meshes for rounded boxes with soft edges and an optional border.
 * outlinePoints samples an outline into a ring of points, always 4 × (segments + 1) of them.
 * Because of that, writeSolidBox can join rings of the same outline, inflated or deflated, with
 * fans and bands whose alpha falls to zero across the feather width. It can also split off an
 * opaque core mesh. The node helpers attach geometry to one of two shared materials, and
 * setSolidBoxMesh and colorRectNode rewrite a node's geometry when inputs change.
 */
#include "painting/rounded_rect_geometry.h"

#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Coloured triangles that never blend: Qt's renderer draws them in its opaque pass, front to
// back with the depth buffer, and they do not count against the merging of translucent nodes.
class OpaqueVertexColorMaterial final : public QSGVertexColorMaterial {
public:
    // With blending off, the renderer treats the triangles as opaque. The distinct static type
    // keeps these nodes from being batched with the blending material.
    OpaqueVertexColorMaterial() { setFlag(Blending, false); }
    QSGMaterialType* type() const override {
        static QSGMaterialType kind;
        return &kind;
    }
};

}  // namespace

int cornerSegments(double radius, double pixelsPerUnit) {
    if (radius <= 0) {
        return 0;
    }
    // About one segment per three pixels of arc keeps the polygon invisible.
    const double arcPixels = radius * pixelsPerUnit * std::numbers::pi / 2;
    // Radius 8 at 2 pixels per unit gives about 25.1 pixels of arc, so ceil(8.4) = 9 segments. The
    // result is clamped to 2..32, and a non-positive radius gives 0.
    return std::clamp(int(std::ceil(arcPixels / 3)), 2, 32);
}

std::vector<QPointF> outlinePoints(const BoxOutline& outline, int segmentsPerCorner) {
    const QRectF& rc = outline.rect;
    const BorderRadius& r = outline.radii;
    struct Corner {
        QPointF centre;
        double radius;
        double startDegrees;
    };
    // In y-down coordinates, the corners run clockwise on screen. Each corner's arc starts where
    // the previous corner's arc ends in direction.
    const Corner corners[4] = {
        {{rc.left() + r.topLeft, rc.top() + r.topLeft}, r.topLeft, 180},
        {{rc.right() - r.topRight, rc.top() + r.topRight}, r.topRight, 270},
        {{rc.right() - r.bottomRight, rc.bottom() - r.bottomRight}, r.bottomRight, 0},
        {{rc.left() + r.bottomLeft, rc.bottom() - r.bottomLeft}, r.bottomLeft, 90},
    };
    std::vector<QPointF> points;
    // The count depends only on segmentsPerCorner, never on the radii. This is why band can pair
    // contours of different sizes index by index.
    points.reserve(4 * (segmentsPerCorner + 1));
    for (const Corner& corner : corners) {
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            // With 0 segments, each corner contributes a single point: the corner itself when its
            // radius is 0.
            const double t = segmentsPerCorner > 0 ? double(i) / segmentsPerCorner : 0;
            const double angle = (corner.startDegrees + 90 * t) * std::numbers::pi / 180;
            points.emplace_back(corner.centre.x() + corner.radius * std::cos(angle),
                                corner.centre.y() + corner.radius * std::sin(angle));
        }
    }
    return points;
}

double opaqueCoreInset(const SolidBoxMesh& mesh) {
    double inside = 0;
    if (mesh.border) {
        // The part of the border that lies inside the outline, by strokeAlign. Width 4 with
        // strokeAlign -1 gives 4.
        inside = std::max(0.0, mesh.border->width * (1 - mesh.border->strokeAlign) / 2);
    }
    const double half = mesh.feather / 2;
    const bool bordered = mesh.border && mesh.border->width > 0 && mesh.border->color.alpha() > 0;
    // Without a visible border, the core reaches the inner edge of the feather. With one, it stops
    // half a feather inside the border. For the width-4 inside border with feather 1, that is
    // -4.5.
    return bordered ? std::min(-half, -inside - half) : -half;
}

void writeSolidBox(const SolidBoxMesh& mesh, MeshWriter& edge, MeshWriter* core) {
    const double half = mesh.feather / 2;
    double maxRadius = std::max({mesh.outline.radii.topLeft, mesh.outline.radii.topRight,
                                 mesh.outline.radii.bottomLeft, mesh.outline.radii.bottomRight});
    double outside = 0;
    double inside = 0;
    if (mesh.border) {
        outside = std::max(0.0, mesh.border->width * (1 + mesh.border->strokeAlign) / 2);
        inside = std::max(0.0, mesh.border->width * (1 - mesh.border->strokeAlign) / 2);
    }
    // Segments are counted for the largest radius grown by the outer border and half the feather,
    // so the outermost ring is smooth. Every ring uses the same count.
    const int segments = cornerSegments(maxRadius + outside + half, mesh.pixelsPerUnit);
    const auto contour = [&](double grow, QColor color) {
        return Contour{outlinePoints(inflateOutline(mesh.outline, grow), segments), color};
    };
    const int count = 4 * (segments + 1);

    if (mesh.fill.alpha() > 0) {
        // With a core writer, the opaque fan goes there. The edge writer gets only the translucent
        // rings, plus the solid band between the core and the feather when a border pushes the
        // core inward.
        if (core != nullptr) {
            const double coreInset = opaqueCoreInset(mesh);
            core->fan(core->add(contour(coreInset, mesh.fill)), count);
            if (coreInset < -half) {
                edge.band(edge.add(contour(coreInset, mesh.fill)),
                          edge.add(contour(-half, mesh.fill)), count);
            }
            // The feather ramps from the full fill colour at -half to alpha 0 at +half.
            edge.band(edge.add(contour(-half, mesh.fill)),
                      edge.add(contour(half, scaledAlpha(mesh.fill, 0))), count);
        } else {
            // Without a core writer, the fill and its feather share one writer.
            const int inner = edge.add(contour(-half, mesh.fill));
            const int outer = edge.add(contour(half, scaledAlpha(mesh.fill, 0)));
            edge.fan(inner, count);
            edge.band(inner, outer, count);
        }
    }
    if (mesh.border && mesh.border->width > 0 && mesh.border->color.alpha() > 0) {
        const double width = outside + inside;
        QColor color = mesh.border->color;
        // Each solid edge is pulled half a feather inward, so the fades are centred on the
        // border's true edges. Width 2 centred with feather 1 gives top 0.5, bottom -0.5, and
        // transparent rings at 1.5 and -1.5.
        double top = outside - half;
        double bottom = -inside + half;
        // A stroke thinner than the soft edge fades instead of shrinking.
        if (width < mesh.feather) {
            // Both solid rings collapse to the stroke's centre, and alpha scales with the width.
            // Width 0.5 under feather 1 draws at half alpha.
            top = bottom = (outside - inside) / 2;
            color = scaledAlpha(color, width / mesh.feather);
        }
        const int a = edge.add(contour(top + mesh.feather, scaledAlpha(color, 0)));
        const int b = edge.add(contour(top, color));
        const int c = edge.add(contour(bottom, color));
        const int d = edge.add(contour(bottom - mesh.feather, scaledAlpha(color, 0)));
        // The bands go from the outer fade to the solid stroke to the inner fade.
        edge.band(b, a, count);
        edge.band(c, b, count);
        edge.band(d, c, count);
    }
}

bool isOpaqueColor(const QColor& color) {
    // Only a valid colour of full alpha counts as opaque.
    return color.isValid() && color.alpha() == 255;
}

QSGGeometry* buildSolidBoxGeometry(const SolidBoxMesh& mesh, QSGGeometry* geometry) {
    MeshWriter writer;
    // All triangles go into one writer with no opaque core, so the geometry suits the blending
    // material.
    writeSolidBox(mesh, writer, nullptr);
    return toGeometry(writer, geometry);
}

namespace {

// Two materials for every node of the process: they hold no state, and a material per node
// would only cost an allocation each. Never deleted, so no node outlives its material.
QSGMaterial* sharedMaterial(bool opaque) {
    // Created on first use and compared by address in isOpaqueNode and colorRectNode.
    static QSGVertexColorMaterial* const blending = new QSGVertexColorMaterial;
    static QSGVertexColorMaterial* const covering = new OpaqueVertexColorMaterial;
    return opaque ? covering : blending;
}

}  // namespace

QSGGeometryNode* newSolidBoxNode(QSGGeometry* geometry, bool opaque) {
    auto* node = new QSGGeometryNode;
    node->setMaterial(sharedMaterial(opaque));
    // The node deletes its geometry. No OwnsMaterial flag is set, so the shared materials are
    // never deleted with a node.
    node->setFlags(QSGNode::OwnsGeometry);
    if (geometry != nullptr) {
        node->setGeometry(geometry);
    }
    return node;
}

bool isOpaqueNode(const QSGGeometryNode& node) {
    // Identity comparison against the shared opaque material.
    return node.material() == sharedMaterial(true);
}

void setSolidBoxMesh(QSGGeometryNode& node, const SolidBoxMesh& mesh) {
    // Passing the node's geometry lets toGeometry reallocate it in place. Only a node without
    // geometry receives a new object.
    QSGGeometry* geometry = buildSolidBoxGeometry(mesh, node.geometry());
    if (geometry != node.geometry()) {
        node.setGeometry(geometry);
    }
    node.markDirty(QSGNode::DirtyGeometry);
}

QSGGeometry* buildRectangleGeometry(const QRectF& rect, const QColor& color) {
    MeshWriter writer;
    const int first = writer.add(
        {{rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}, color});
    writer.fan(first, 4);
    return toGeometry(writer);
}

QSGGeometryNode* colorRectNode(QSGNode* old, const QRectF& rect, const QColor& color) {
    const bool opaque = isOpaqueColor(color);
    // A non-null old node must be a QSGGeometryNode made by these helpers.
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (node == nullptr) {
        node = newSolidBoxNode(nullptr, opaque);
    } else if (node->material() != sharedMaterial(opaque)) {
        node->setMaterial(sharedMaterial(opaque));
        node->markDirty(QSGNode::DirtyMaterial);
    }
    // A new geometry is built on every call. Because the node owns its geometry, setGeometry
    // deletes the previous one.
    node->setGeometry(buildRectangleGeometry(rect, color));
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
