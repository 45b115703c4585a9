/*
 * Fills MeshWriter's vertex and 16-bit index lists with premultiplied coloured points, and copies
 * them into a QSGGeometry for the scene graph.
 */
#include "painting/mesh_writer.h"

#include <algorithm>
#include <cmath>

int MeshWriter::add(const Contour& contour) {
    // The vertex count before appending, which is the index that fan and band take as the
    // contour's start.
    const int first = int(vertices.size());
    for (const QPointF& p : contour.points) {
        addPoint(p, contour.color);
    }
    return first;
}

void MeshWriter::addPoint(QPointF point, const QColor& color, float alpha) {
    // Premultiplies the colour. A colour of alpha 0.5 with an alpha argument of 0.5 gives a =
    // 0.25, so pure red is stored as red 64 and alpha 64.
    const float a = float(color.alphaF()) * alpha;
    QSGGeometry::ColoredPoint2D v;
    v.set(float(point.x()), float(point.y()), uchar(std::lround(color.redF() * a * 255)),
          uchar(std::lround(color.greenF() * a * 255)), uchar(std::lround(color.blueF() * a * 255)),
          uchar(std::lround(a * 255)));
    vertices.push_back(v);
}

QColor scaledAlpha(QColor color, double factor) {
    // The result is clamped to 0..1, so factors above 1 cannot overflow alpha.
    color.setAlphaF(float(std::clamp(color.alphaF() * factor, 0.0, 1.0)));
    return color;
}

QSGGeometry* toGeometry(const MeshWriter& writer, QSGGeometry* geometry) {
    const int vertexCount = int(writer.vertices.size());
    const int indexCount = int(writer.indices.size());
    if (!geometry) {
        geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), vertexCount,
                                   indexCount, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    } else {
        // A reused geometry is reallocated to exactly the writer's counts before it is
        // overwritten.
        geometry->allocate(vertexCount, indexCount);
    }
    std::copy(writer.vertices.begin(), writer.vertices.end(),
              geometry->vertexDataAsColoredPoint2D());
    std::copy(writer.indices.begin(), writer.indices.end(), geometry->indexDataAsUShort());
    // Marks the data dirty so the renderer uploads the new vertices and indices.
    geometry->markVertexDataDirty();
    geometry->markIndexDataDirty();
    return geometry;
}
