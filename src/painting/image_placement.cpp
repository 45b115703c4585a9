/*
 * Works out which part of an image is shown and where it lands in a box, then paints it.
 * placeImage divides the image size by its scale and asks applyBoxFit for a source size and a
 * destination size. It then uses inscribe to align the source inside the image's pixels and the
 * destination inside the box. When the image repeats, imageTiles turns that one destination into
 * translated copies that cover the box. paintDecorationImage chains these steps with filteredImage
 * and draws every tile from the same source rectangle.
 */
#include "painting/image_placement.h"

#include <cmath>

#include "painting/blend_modes.h"

namespace {

struct FittedSizes {
    QSizeF source;
    QSizeF destination;
};

// Returns the part of the input to show (source) and the size it is drawn at (destination), both
// in the same logical units. An empty input or output yields default-constructed sizes, which are
// empty, so the caller paints nothing.
FittedSizes applyBoxFit(BoxFit fit, QSizeF input, QSizeF output) {
    if (input.isEmpty() || output.isEmpty()) {
        return {};
    }
    const double inputAspect = input.width() / input.height();
    // True when the output is proportionally wider than the input. Each fit below uses this to
    // decide whether to match widths or heights.
    const bool outputWider = output.width() / output.height() > inputAspect;
    switch (fit) {
        case BoxFit::fill:
            return {input, output};
        // The whole input is scaled to fit inside the output. For example, input 200x100 and
        // output 100x100 are not wider, so the destination becomes 100 by 100*100/200, which is
        // 100x50.
        case BoxFit::contain:
            return {input,
                    outputWider
                        ? QSizeF(input.width() * output.height() / input.height(), output.height())
                        : QSizeF(output.width(), input.height() * output.width() / input.width())};
        // The output is filled completely and the input is cropped to the output's aspect. With
        // input 200x100 and output 100x100, the source becomes 100x100, the middle of the width
        // once aligned.
        case BoxFit::cover:
            return {outputWider
                        ? QSizeF(input.width(), input.width() * output.height() / output.width())
                        : QSizeF(input.height() * output.width() / output.height(), input.height()),
                    output};
        // The destination always takes the output's width. When the output is wider, the source is
        // cropped in height to keep the aspect.
        case BoxFit::fitWidth:
            if (outputWider) {
                return {QSizeF(input.width(), input.width() * output.height() / output.width()),
                        output};
            }
            return {input, QSizeF(output.width(), input.height() * output.width() / input.width())};
        // The destination always takes the output's height. When the output is narrower, the
        // source is cropped in width instead.
        case BoxFit::fitHeight:
            if (outputWider) {
                return {input,
                        QSizeF(input.width() * output.height() / input.height(), output.height())};
            }
            return {QSizeF(input.height() * output.width() / output.height(), input.height()),
                    output};
        // No scaling: the visible part is the overlap of the two sizes, and it is drawn at the
        // same size.
        case BoxFit::none_: {
            const QSizeF shown(std::min(input.width(), output.width()),
                               std::min(input.height(), output.height()));
            return {shown, shown};
        }
        // Shrinks to fit while keeping the aspect, and never enlarges. With input 200x100 and
        // output 100x100, the height passes, but the width 200 > 100 gives 100x50.
        case BoxFit::scaleDown: {
            QSizeF destination = input;
            if (destination.height() > output.height()) {
                destination = QSizeF(output.height() * inputAspect, output.height());
            }
            if (destination.width() > output.width()) {
                destination = QSizeF(output.width(), output.width() / inputAspect);
            }
            return {input, destination};
        }
    }
    // For a fit outside the cases above, behaves as fill.
    return {input, output};
}

// The rectangle of `size` placed inside `outer` by `alignment`.
QRectF inscribe(const Alignment& alignment, const QSizeF& size, const QRectF& outer) {
    // The position moves linearly with alignment, where -1 is the start, 0 the centre and 1 the
    // end. With outer width 100 and size 60, halfDx is 20, so x=-1 gives left+0 and x=1 gives
    // left+40. A size larger than outer gives a negative offset, which crops by alignment.
    const double halfDx = (outer.width() - size.width()) / 2;
    const double halfDy = (outer.height() - size.height()) / 2;
    return {outer.left() + halfDx + alignment.x * halfDx,
            outer.top() + halfDy + alignment.y * halfDy, size.width(), size.height()};
}

}  // namespace

ImagePlacement placeImage(const QSizeF& imageSize, const DecorationImage& image,
                          const QRectF& box) {
    // A non-positive scale counts as 1, so the division below never divides by zero or flips the
    // sign.
    const double scale = image.scale > 0 ? image.scale : 1.0;
    // The image's size in logical units. An image of 400x200 pixels at scale 2 is treated as
    // 200x100.
    const QSizeF input = imageSize / scale;
    const FittedSizes fitted =
        applyBoxFit(image.fit.value_or(BoxFit::scaleDown), input, box.size());
    ImagePlacement placement;
    placement.source =
        inscribe(image.alignment, fitted.source * scale, QRectF(QPointF(0, 0), imageSize));
    placement.destination = inscribe(image.alignment, fitted.destination, box);
    // Repeat is dropped when one copy already has the box's exact size.
    placement.repeat = fitted.destination == box.size() ? ImageRepeat::noRepeat : image.repeat;
    return placement;
}

std::vector<QRectF> imageTiles(const ImagePlacement& placement, const QRectF& box) {
    const QRectF& first = placement.destination;
    // A non-repeating placement, or a tile with no area, gives just the single destination. This
    // also keeps the division by stride below from dividing by zero.
    if (placement.repeat == ImageRepeat::noRepeat || first.width() <= 0 || first.height() <= 0) {
        return {first};
    }
    // repeatX tiles only horizontally, repeatY only vertically, and any other repeat value tiles
    // both ways.
    const bool acrossX = placement.repeat != ImageRepeat::repeatY;
    const bool acrossY = placement.repeat != ImageRepeat::repeatX;
    const auto span = [](bool across, double boxStart, double boxEnd, double start, double end,
                         double stride) -> std::pair<int, int> {
        if (!across) {
            return {0, 0};
        }
        return {int(std::floor((boxStart - start) / stride)),
                int(std::ceil((boxEnd - end) / stride))};
    };
    const auto [x0, x1] =
        span(acrossX, box.left(), box.right(), first.left(), first.right(), first.width());
    const auto [y0, y1] =
        span(acrossY, box.top(), box.bottom(), first.top(), first.bottom(), first.height());
    std::vector<QRectF> tiles;
    // Both bounds are inclusive. With box 0..100 and a first tile of 30..70, x0 = floor(-30/40) =
    // -1 and x1 = ceil(30/40) = 1, which gives tiles at -10, 30 and 70.
    for (int i = x0; i <= x1; ++i) {
        for (int j = y0; j <= y1; ++j) {
            tiles.push_back(first.translated(i * first.width(), j * first.height()));
        }
    }
    return tiles;
}

QImage filteredImage(const QImage& image, const DecorationImage& settings) {
    // With neither effect set, the input image is returned as it is and no conversion is done.
    if (!settings.colorFilter && !settings.invertColors) {
        return image;
    }
    // A premultiplied format, so QPainter can blend the filter colour into it.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (settings.colorFilter) {
        // The filter's color is the source and the image the destination of its blend.
        QPainter painter(&result);
        // Fills the whole image with the filter colour in the filter's blend mode, so every pixel
        // is mixed with the colour.
        painter.setCompositionMode(compositionModeOrSourceOver(settings.colorFilter->blendMode));
        painter.fillRect(result.rect(), settings.colorFilter->color);
    }
    if (settings.invertColors) {
        // The image is converted to straight ARGB first. InvertRgb then flips each colour channel
        // while keeping alpha.
        result = result.convertToFormat(QImage::Format_ARGB32);
        result.invertPixels(QImage::InvertRgb);
    }
    return result;
}

void paintDecorationImage(QPainter& painter, const QRectF& box, const QPainterPath& clip,
                          const QImage& image, const DecorationImage& settings) {
    // Nothing is painted for a null image, an empty box or non-positive opacity.
    if (image.isNull() || box.isEmpty() || settings.opacity <= 0) {
        return;
    }
    const ImagePlacement placement = placeImage(image.size(), settings, box);
    // An empty destination comes from an empty fit, for example an image with a zero side.
    if (placement.destination.isEmpty()) {
        return;
    }
    const QImage shown = filteredImage(image, settings);
    // save and restore keep the clip, opacity and render hints from leaking into the caller's
    // later painting.
    painter.save();
    // Intersected with any clip already set, so the image stays inside the decoration's shape and
    // inside the box, even when tiles extend past it.
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setClipRect(box, Qt::IntersectClip);
    // Multiplies the painter's current opacity. A settings opacity above 1 is capped at 1.
    painter.setOpacity(painter.opacity() * std::min(1.0, settings.opacity));
    // Smooth scaling is turned off only for FilterQuality::none_.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          settings.filterQuality != FilterQuality::none_);
    painter.setRenderHint(QPainter::Antialiasing, settings.antiAlias);
    // Each tile scales the same source rectangle into its own destination.
    for (const QRectF& tile : imageTiles(placement, box)) {
        painter.drawImage(tile, shown, placement.source);
    }
    painter.restore();
}
