#pragma once

#include <QColor>

// The color with its alpha multiplied by `opacity` (a state layer, a disabled look).
inline QColor scaledOpacity(QColor color, double opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}
