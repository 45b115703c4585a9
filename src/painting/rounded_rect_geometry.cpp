#include "painting/rounded_rect_geometry.h"

#include <QSGVertexColorMaterial>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// A ring of points with one colour, premultiplied as the vertex colour material expects.
struct Contour {
    std::vector<QPointF> points;
    QColor color;
};

struct MeshWriter {
    std::vector<QSGGeometry::ColoredPoint2D> vertices;
    std::vector<quint16> indices;

    int add(const Contour& contour) {
        const int first = int(vertices.size());
        const QColor c = contour.color;
        const float a = float(c.alphaF());
        for (const QPointF& p : contour.points) {
            QSGGeometry::ColoredPoint2D v;
            v.set(float(p.x()), float(p.y()), uchar(std::lround(c.red() * a)),
                  uchar(std::lround(c.green() * a)), uchar(std::lround(c.blue() * a)),
                  uchar(c.alpha()));
            vertices.push_back(v);
        }
        return first;
    }
    void triangle(int a, int b, int c) {
        indices.push_back(quint16(a));
        indices.push_back(quint16(b));
        indices.push_back(quint16(c));
    }
    // The convex inside of a contour.
    void fan(int first, int count) {
        for (int i = 1; i + 1 < count; ++i) {
            triangle(first, first + i, first + i + 1);
        }
    }
    // The band between two contours of equal length.
    void band(int inner, int outer, int count) {
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            triangle(inner + i, outer + i, inner + j);
            triangle(inner + j, outer + i, outer + j);
        }
    }
};

QColor scaledAlpha(QColor color, double factor) {
    color.setAlphaF(float(std::clamp(color.alphaF() * factor, 0.0, 1.0)));
    return color;
}

}  // namespace

int cornerSegments(double radius, double pixelsPerUnit) {
    if (radius <= 0) {
        return 0;
    }
    // About one segment per three pixels of arc keeps the polygon invisible.
    const double arcPixels = radius * pixelsPerUnit * std::numbers::pi / 2;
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
    const Corner corners[4] = {
        {{rc.left() + r.topLeft, rc.top() + r.topLeft}, r.topLeft, 180},
        {{rc.right() - r.topRight, rc.top() + r.topRight}, r.topRight, 270},
        {{rc.right() - r.bottomRight, rc.bottom() - r.bottomRight}, r.bottomRight, 0},
        {{rc.left() + r.bottomLeft, rc.bottom() - r.bottomLeft}, r.bottomLeft, 90},
    };
    std::vector<QPointF> points;
    points.reserve(4 * (segmentsPerCorner + 1));
    for (const Corner& corner : corners) {
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            const double t = segmentsPerCorner > 0 ? double(i) / segmentsPerCorner : 0;
            const double angle = (corner.startDegrees + 90 * t) * std::numbers::pi / 180;
            points.emplace_back(corner.centre.x() + corner.radius * std::cos(angle),
                                corner.centre.y() + corner.radius * std::sin(angle));
        }
    }
    return points;
}

QSGGeometry* buildSolidBoxGeometry(const SolidBoxMesh& mesh, QSGGeometry* geometry) {
    const double half = mesh.feather / 2;
    double maxRadius = std::max({mesh.outline.radii.topLeft, mesh.outline.radii.topRight,
                                 mesh.outline.radii.bottomLeft, mesh.outline.radii.bottomRight});
    double outside = 0;
    double inside = 0;
    if (mesh.border) {
        outside = std::max(0.0, mesh.border->width * (1 + mesh.border->strokeAlign) / 2);
        inside = std::max(0.0, mesh.border->width * (1 - mesh.border->strokeAlign) / 2);
    }
    const int segments = cornerSegments(maxRadius + outside + half, mesh.pixelsPerUnit);
    const auto contour = [&](double grow, QColor color) {
        return Contour{outlinePoints(inflateOutline(mesh.outline, grow), segments), color};
    };
    const int count = 4 * (segments + 1);

    MeshWriter writer;
    if (mesh.fill.alpha() > 0) {
        const int inner = writer.add(contour(-half, mesh.fill));
        const int outer = writer.add(contour(half, scaledAlpha(mesh.fill, 0)));
        writer.fan(inner, count);
        writer.band(inner, outer, count);
    }
    if (mesh.border && mesh.border->width > 0 && mesh.border->color.alpha() > 0) {
        const double width = outside + inside;
        QColor color = mesh.border->color;
        double top = outside - half;
        double bottom = -inside + half;
        // A stroke thinner than the soft edge fades instead of shrinking.
        if (width < mesh.feather) {
            top = bottom = (outside - inside) / 2;
            color = scaledAlpha(color, width / mesh.feather);
        }
        const int a = writer.add(contour(top + mesh.feather, scaledAlpha(color, 0)));
        const int b = writer.add(contour(top, color));
        const int c = writer.add(contour(bottom, color));
        const int d = writer.add(contour(bottom - mesh.feather, scaledAlpha(color, 0)));
        writer.band(b, a, count);
        writer.band(c, b, count);
        writer.band(d, c, count);
    }

    const int vertexCount = int(writer.vertices.size());
    const int indexCount = int(writer.indices.size());
    if (!geometry) {
        geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), vertexCount,
                                   indexCount, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    } else {
        geometry->allocate(vertexCount, indexCount);
    }
    std::copy(writer.vertices.begin(), writer.vertices.end(),
              geometry->vertexDataAsColoredPoint2D());
    std::copy(writer.indices.begin(), writer.indices.end(), geometry->indexDataAsUShort());
    geometry->markVertexDataDirty();
    geometry->markIndexDataDirty();
    return geometry;
}

QSGGeometryNode* newSolidBoxNode(QSGGeometry* geometry) {
    auto* node = new QSGGeometryNode;
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlags(QSGNode::OwnsMaterial | QSGNode::OwnsGeometry);
    if (geometry != nullptr) {
        node->setGeometry(geometry);
    }
    return node;
}

void setSolidBoxMesh(QSGGeometryNode& node, const SolidBoxMesh& mesh) {
    QSGGeometry* geometry = buildSolidBoxGeometry(mesh, node.geometry());
    if (geometry != node.geometry()) {
        node.setGeometry(geometry);
    }
    node.markDirty(QSGNode::DirtyGeometry);
}

std::vector<QSGGeometry*> buildRingPieces(const SolidBoxMesh& mesh) {
    std::unique_ptr<QSGGeometry> whole(buildSolidBoxGeometry(mesh));
    const BorderRadius& radii = mesh.outline.radii;
    const QRectF& rect = mesh.outline.rect;
    const double reach = (mesh.border ? mesh.border->width : 0) + mesh.feather;
    const double leftEnd = rect.left() + std::max({radii.topLeft, radii.bottomLeft, 0.0}) + reach;
    const double rightEnd =
        rect.right() - std::max({radii.topRight, radii.bottomRight, 0.0}) - reach;
    const double middle = rect.center().y();
    // Left end, right end, top run, bottom run: a triangle goes where its centre lies.
    std::array<std::vector<QSGGeometry::ColoredPoint2D>, 4> pieces;
    const QSGGeometry::ColoredPoint2D* vertices = whole->vertexDataAsColoredPoint2D();
    const quint16* indices = whole->indexDataAsUShort();
    for (int i = 0; i + 2 < whole->indexCount(); i += 3) {
        const QSGGeometry::ColoredPoint2D& a = vertices[indices[i]];
        const QSGGeometry::ColoredPoint2D& b = vertices[indices[i + 1]];
        const QSGGeometry::ColoredPoint2D& c = vertices[indices[i + 2]];
        const double x = (a.x + b.x + c.x) / 3;
        const double y = (a.y + b.y + c.y) / 3;
        const size_t piece = x < leftEnd ? 0 : x > rightEnd ? 1 : y < middle ? 2 : 3;
        pieces[piece].insert(pieces[piece].end(), {a, b, c});
    }
    std::vector<QSGGeometry*> geometries;
    for (const auto& points : pieces) {
        if (points.empty()) {
            continue;
        }
        auto* geometry =
            new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), int(points.size()));
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        std::copy(points.begin(), points.end(), geometry->vertexDataAsColoredPoint2D());
        geometries.push_back(geometry);
    }
    return geometries;
}
