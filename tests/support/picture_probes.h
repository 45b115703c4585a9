#pragma once

#include <QColor>
#include <QString>
#include <cstdlib>

// What tests of drawn pictures (the canvas, the charts) share.

// A JSON text as an attribute value: quoted, its own quotes escaped.
inline QString jsonAttr(const QString& json) {
    QString escaped = json;
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Colors as a test reads them from a grab: within a margin of anti-aliasing and blending.
inline bool near(QColor actual, QColor expected, int margin = 40) {
    return std::abs(actual.red() - expected.red()) <= margin &&
           std::abs(actual.green() - expected.green()) <= margin &&
           std::abs(actual.blue() - expected.blue()) <= margin;
}
