/*
 * Helpers that read sizes from raster bytes and decode them with QImageReader, with auto-transform
 * on so that sizes and pixels come out upright. There is also a plain byte test for the SVG
 * namespace.
 */
#include "items/image/image_decoding.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>

bool hasSvgNamespace(const QByteArray& bytes) {
    // A plain substring search: the attribute must follow a space and use double quotes to be
    // found.
    return bytes.contains(QByteArrayLiteral(" xmlns=\"http://www.w3.org/2000/svg\""));
}

QSize encodedImageSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // Rotated photos swap their sides.
    if (size.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90)) {
        size.transpose();
    }
    return size;
}

QSize decodeSizeFor(QSize natural, QSize wanted) {
    if (!natural.isValid() || natural.isEmpty()) {
        return {};
    }
    const bool width = wanted.width() > 0;
    const bool height = wanted.height() > 0;
    if (!width && !height) {
        return natural;
    }
    QSize size = wanted;
    // Example: natural 4000×3000 asked for (800, 0) gives a height of lround(800 × 3000 / 4000) =
    // 600, so 800×600.
    if (!height) {
        size.setHeight(std::max(
            1, int(std::lround(double(wanted.width()) * natural.height() / natural.width()))));
    } else if (!width) {
        size.setWidth(std::max(
            1, int(std::lround(double(wanted.height()) * natural.width() / natural.height()))));
    }
    // Asking for 5000×3750 or more returns the natural size unchanged. boundedTo then caps each
    // side on its own, so two given sides can change the aspect ratio.
    if (size.width() >= natural.width() && size.height() >= natural.height()) {
        return natural;
    }
    return size.boundedTo(natural);
}

QImage decodeRasterImage(const QByteArray& bytes, QSize size) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // The reader scales before it rotates: the size is asked for as stored.
    const bool rotated = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize natural = rotated ? stored.transposed() : stored;
    // An invalid size, or one equal to the natural size, decodes at full size without scaling.
    if (size.isValid() && size != natural) {
        reader.setScaledSize(rotated ? size.transposed() : size);
    }
    return reader.read();
}
