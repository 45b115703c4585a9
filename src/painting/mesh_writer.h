#pragma once

#include <QColor>
#include <QPointF>
#include <QSGGeometry>
#include <vector>

// A ring of points with one colour.
struct Contour {
    std::vector<QPointF> points;
    QColor color;
};

// Builds meshes of coloured triangles for Qt's vertex colour material: contours of points joined
// into fans and bands. Colours are stored premultiplied, as the material expects.
struct MeshWriter {
    std::vector<QSGGeometry::ColoredPoint2D> vertices;
    std::vector<quint16> indices;

    // The contour's points, appended; returns the index of the first.
    int add(const Contour& contour);
    // One point of `color` scaled by `alpha`.
    void addPoint(QPointF point, const QColor& color, float alpha = 1);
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

// A copy of `color` with its alpha scaled by `factor`.
QColor scaledAlpha(QColor color, double factor);

// A new indexed triangle geometry of `writer`'s mesh, or `geometry` itself resized and rewritten.
QSGGeometry* toGeometry(const MeshWriter& writer, QSGGeometry* geometry = nullptr);
