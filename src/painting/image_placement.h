#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "style/decoration.h"

// The part of an image shown and where it lands, for one fitted (untiled) copy.
struct ImagePlacement {
    QRectF source;                               // in image pixels
    QRectF destination;                          // in the painter's units
    ImageRepeat repeat = ImageRepeat::noRepeat;  // noRepeat when one copy already fills the box
};

// Fits an image of `imageSize` pixels (shown at `image.scale` pixels per unit) into `box` with
// the image's fit (scale-down when none) and alignment.
ImagePlacement placeImage(const QSizeF& imageSize, const DecorationImage& image, const QRectF& box);

// The destination rectangles of every copy that touches `box` when `placement` repeats.
std::vector<QRectF> imageTiles(const ImagePlacement& placement, const QRectF& box);

// The image as painted: color filter applied, then inverted when asked.
QImage filteredImage(const QImage& image, const DecorationImage& settings);

// Paints `image` into `box` as `settings` place it, clipped to `clip` and to the box, with
// the settings' opacity, filter and quality.
void paintDecorationImage(QPainter& painter, const QRectF& box, const QPainterPath& clip,
                          const QImage& image, const DecorationImage& settings);
