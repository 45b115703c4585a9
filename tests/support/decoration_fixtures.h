#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <cstdlib>

#include "style/decoration.h"

// Small decorations and pixel checks shared by the painter and item tests.
// A PNG file of one color.
inline QByteArray pngBytes(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline BoxDecoration solid(QColor color, std::optional<double> radius = std::nullopt) {
    BoxDecoration d;
    d.color = color;
    if (radius) {
        d.borderRadius = BorderRadius{*radius, *radius, *radius, *radius};
    }
    return d;
}

inline Border uniformBorder(QColor color, double width, double strokeAlign = -1) {
    const BorderSide side{color, width, strokeAlign};
    return Border{side, side, side, side};
}

inline Gradient twoColorGradient(GradientKind kind, QColor first, QColor last) {
    Gradient g;
    g.kind = kind;
    g.colors = {first, last};
    return g;
}

// Channel distance small enough to call two colors the same after anti-aliasing and rounding.
inline bool near(QColor a, QColor b, int tolerance = 8) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance &&
           std::abs(a.alpha() - b.alpha()) <= tolerance;
}
