/*
 * Maps a Paint to Qt pens and brushes, and draws paths with them. drawPath chooses blurred,
 * stroked or filled drawing. Blurred drawing goes through drawBlurred, which renders the covered
 * area as an alpha mask in device pixels and blurs it with blurAlphaMask. That mask cuts a layer
 * filled with the brush, and the layer is drawn without transform. drawPathShadow reuses
 * drawBlurred for each of the elevation's shadows, translated by the shadow's offset.
 */
#include "painting/path_paint.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

#include "painting/blend_modes.h"
#include "painting/decoration_shape.h"
#include "painting/gaussian_blur.h"
#include "painting/gradient_brush.h"
#include "painting/material_elevation.h"

namespace {

// Blurred pictures are cut three sigmas beyond the shape, where the Gaussian has faded.
constexpr double kBlurReach = 3.0;
// Larger blurred layers are not allocated.
constexpr double kMaxLayerSide = 4096;

QPointF point(const Offset& offset) {
    return {offset.x, offset.y};
}

Qt::PenJoinStyle joinStyle(StrokeJoin join) {
    switch (join) {
        case StrokeJoin::round:
            return Qt::RoundJoin;
        case StrokeJoin::bevel:
            return Qt::BevelJoin;
        case StrokeJoin::miter:
            return Qt::SvgMiterJoin;
    }
    return Qt::SvgMiterJoin;
}

// A forced stroke outlines the path. asPaint follows the paint's style, and a forced fill always
// fills.
bool outlined(const Paint& paint, PathDrawing drawing) {
    return drawing == PathDrawing::stroke ||
           (drawing == PathDrawing::asPaint && paint.style == PaintingStyle::stroke);
}

// The area the path covers, for masks: the path itself or its outline's shape.
QPainterPath coverage(const QPainterPath& path, const Paint& paint, bool stroke, double scale) {
    // Filled paths cover themselves, so they serve as the mask unchanged.
    if (!stroke) {
        return path;
    }
    QPainterPathStroker stroker(paintPen(paint));
    if (paint.strokeWidth <= 0) {
        // QPainterPathStroker ignores the pen's cosmetic flag. A hairline is therefore given about
        // one device pixel of width here, matching what strokePath draws.
        stroker.setWidth(1.0 / scale);
    }
    return stroker.createStroke(path);
}

// The shape `area` (in the painter's coordinates) filled with `brush` through a blurred mask,
// drawn with the painter's composition mode.
void drawBlurred(QPainter& painter, const QPainterPath& area, const QBrush& brush, double sigmaX,
                 double sigmaY, bool antiAlias) {
    const QTransform toDevice = painter.worldTransform();
    // The geometric mean of the transform's axis scales. A uniform 2x scale has determinant 4 and
    // gives 2.
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    const double reachX = kBlurReach * sigmaX * scale;
    const double reachY = kBlurReach * sigmaY * scale;
    QRectF bounds =
        toDevice.mapRect(area.boundingRect()).adjusted(-reachX, -reachY, reachX, reachY);
    if (painter.hasClipping()) {
        // The clip bounds are padded too, so blur from the shape just outside the clip still
        // reaches pixels inside it.
        bounds &=
            toDevice.mapRect(painter.clipBoundingRect()).adjusted(-reachX, -reachY, reachX, reachY);
    }
    const QRect pixels = bounds.toAlignedRect();
    // Draws nothing when the layer would be empty or larger than the limit on either side.
    if (pixels.isEmpty() || pixels.width() > kMaxLayerSide || pixels.height() > kMaxLayerSide) {
        return;
    }
    // Maps the painter's coordinates to layer pixels, with the layer's top-left at the origin.
    const QTransform toLayer = toDevice * QTransform::fromTranslate(-pixels.x(), -pixels.y());

    QImage mask(pixels.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing, antiAlias);
        maskPainter.setTransform(toLayer);
        // Black is fully opaque in Alpha8, so the mask's alpha is 255 inside the shape and 0
        // outside before the blur.
        maskPainter.fillPath(area, Qt::black);
    }
    // The sigmas are converted to device pixels, because the mask is in device pixels.
    blurAlphaMask(mask, sigmaX * scale, sigmaY * scale);

    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setTransform(toLayer);
        // The whole layer is filled in the painter's coordinates, so a gradient lines up with the
        // path as it would without blur.
        layerPainter.fillRect(toLayer.inverted().mapRect(QRectF(layer.rect())), brush);
        layerPainter.resetTransform();
        // DestinationIn keeps the brush only where the blurred mask has alpha, scaled by it.
        layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layerPainter.drawImage(0, 0, mask);
    }
    painter.save();
    // Only the transform is reset, so the layer lands 1:1 at its device position. The painter's
    // composition mode still applies to it.
    painter.resetTransform();
    painter.drawImage(pixels.topLeft(), layer);
    painter.restore();
}

bool finite(const Paint& paint) {
    return std::isfinite(paint.strokeWidth) && std::isfinite(paint.strokeMiterLimit);
}

}  // namespace

Qt::PenCapStyle penCapStyle(StrokeCap cap) {
    switch (cap) {
        case StrokeCap::round:
            return Qt::RoundCap;
        case StrokeCap::square:
            return Qt::SquareCap;
        case StrokeCap::butt:
            return Qt::FlatCap;
    }
    return Qt::FlatCap;
}

QBrush paintBrush(const Paint& paint) {
    if (paint.gradient) {
        const PaintGradient& g = *paint.gradient;
        GradientPoints points;
        points.begin = point(g.begin);
        points.end = point(g.end);
        points.center = point(g.center);
        points.radius = g.radius;
        // Without a focal point, the focal point is the centre. The pivot is always the centre.
        points.focal = g.focal ? point(*g.focal) : points.center;
        points.focalRadius = g.focalRadius;
        points.pivot = points.center;
        Gradient shader = g.shader;
        // A non-zero paint rotation replaces the shader's own rotation; zero leaves the shader's
        // rotation as it is.
        if (g.rotation != 0) {
            shader.rotation = g.rotation;
        }
        if (std::optional<QBrush> brush = gradientBrush(shader, points)) {
            return *brush;
        }
    }
    return QBrush(paint.color);
}

QPen paintPen(const Paint& paint) {
    // A negative width is clamped to 0, which makes it a hairline through the cosmetic flag below.
    QPen pen(paintBrush(paint), std::max(0.0, paint.strokeWidth), Qt::SolidLine,
             penCapStyle(paint.strokeCap), joinStyle(paint.strokeJoin));
    pen.setMiterLimit(paint.strokeMiterLimit);
    // A zero width is one device pixel whatever the scale: Qt's cosmetic pen.
    pen.setCosmetic(paint.strokeWidth <= 0);
    return pen;
}

void drawPath(QPainter& painter, const QPainterPath& path, const Paint& paint,
              PathDrawing drawing) {
    // Returns before save, so the painter is left untouched.
    if (!finite(paint)) {
        return;
    }
    const bool stroke = outlined(paint, drawing);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, paint.antiAlias);
    painter.setCompositionMode(compositionModeOrSourceOver(paint.blendMode));
    const double sigmaX = paint.blur ? paint.blur->sigmaX : 0;
    const double sigmaY = paint.blur ? paint.blur->sigmaY : 0;
    // Blur only when both sigmas are finite and at least one is positive. A negative sigma counts
    // as 0, so sigmaX 2 with sigmaY -1 blurs only horizontally.
    if (std::isfinite(sigmaX) && std::isfinite(sigmaY) && (sigmaX > 0 || sigmaY > 0)) {
        const double scale = std::sqrt(std::abs(painter.worldTransform().determinant()));
        // A blurred stroke becomes its stroke outline filled with the paint's brush, because
        // drawBlurred only fills.
        drawBlurred(painter, coverage(path, paint, stroke, scale), paintBrush(paint),
                    std::max(0.0, sigmaX), std::max(0.0, sigmaY), paint.antiAlias);
    } else if (stroke) {
        painter.strokePath(path, paintPen(paint));
    } else {
        painter.fillPath(path, paintBrush(paint));
    }
    painter.restore();
}

void drawPathShadow(QPainter& painter, const QPainterPath& path, const QColor& color,
                    double elevation, bool transparentOccluder) {
    // A non-finite elevation draws nothing. elevationShadows then gives none for an elevation of
    // zero or less, or for a transparent colour.
    if (!std::isfinite(elevation)) {
        return;
    }
    const std::vector<BoxShadow> shadows = elevationShadows(elevation, color);
    if (shadows.empty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!transparentOccluder) {
        // Far enough around the shape to hold every shadow's offset and blur.
        const double reach = kBlurReach * elevation + kBlurReach;
        QPainterPath around;
        around.addRect(path.boundingRect().adjusted(-reach, -reach, reach, reach * 2));
        // Clipping to the padded bounds minus the path keeps the shadow out from under an opaque
        // shape.
        painter.setClipPath(around.subtracted(path), Qt::IntersectClip);
    }
    for (const BoxShadow& shadow : shadows) {
        // Each shadow's blur radius is turned into one sigma for both axes, and the path is
        // shifted by that shadow's offset.
        const double sigma = blurSigma(shadow.blurRadius);
        drawBlurred(painter, path.translated(shadow.offset.x, shadow.offset.y),
                    QBrush(shadow.color), sigma, sigma, true);
    }
    painter.restore();
}
