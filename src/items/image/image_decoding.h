#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Whether the bytes hold the SVG namespace declaration, which marks an SVG document.
bool hasSvgNamespace(const QByteArray& bytes);

// The pixel size of encoded raster bytes, read from the header alone; invalid when the bytes
// are no image.
QSize encodedImageSize(const QByteArray& bytes);

// The size an image of `natural` pixels is decoded at when asked for `wanted`: a missing
// dimension follows the aspect ratio, and an image is never decoded larger than it is.
QSize decodeSizeFor(QSize natural, QSize wanted);

// Decodes raster bytes at `size` (from decodeSizeFor; invalid for the natural size), so a
// huge image never exists at full size in memory. Null when the bytes do not decode.
QImage decodeRasterImage(const QByteArray& bytes, QSize size = {});
