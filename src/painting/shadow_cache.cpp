/*
 * Paints blurred box shadows by rendering each distinct shadow once into an image and reusing it
 * from a process-wide cache. paintBoxShadow grows and offsets the outline and fills unblurred
 * shadows directly as paths. For blurred ones it picks a pixel scale capped by maxShadowSide,
 * fetches the image from blurredShadowImage and draws it over the shape's rect widened by the
 * margin. blurredShadowImage looks the key up under cacheLock; on a miss it renders outside the
 * lock with renderShadow, which blurs an alpha mask of the shape and tints it, then inserts the
 * result.
 */
#include "painting/shadow_cache.h"

#include <QCache>
#include <QDataStream>
#include <QIODevice>
#include <QMutex>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "painting/gaussian_blur.h"

namespace {

// Cost budget of the cache in bytes; each image costs its own byte size.
constexpr int cacheBytes = 32 * 1024 * 1024;
// Larger shadows are blurred at a lower density: a blur hides the lost detail anyway.
constexpr double maxShadowSide = 2048;
// Atomic because renderShadow runs outside cacheLock, so several threads may count at once.
std::atomic<int> renders = 0;
// Items paint during the scene graph's sync, which may run on a render thread per window.
QMutex cacheLock;

// Built on first use; every access goes through cacheLock.
QCache<QByteArray, QImage>& cache() {
    static QCache<QByteArray, QImage> images(cacheBytes);
    return images;
}

// Three sigmas in device pixels, rounded up: sigma 2 at scale 2 gives 12.
int marginFor(double sigma, double scale) {
    return int(std::ceil(3 * sigma * scale));
}

// The rect's position is left out, so equal shapes anywhere share one image; spread and offset are
// already part of the shape the caller passes.
QByteArray keyFor(const BoxOutline& shape, const BoxShadow& shadow, double scale) {
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    const BorderRadius& r = shape.radii;
    out << shape.rect.width() << shape.rect.height() << r.topLeft << r.topRight << r.bottomLeft
        << r.bottomRight << shadow.blurRadius << shadow.color.rgba() << int(shadow.blurStyle)
        << scale;
    return key;
}

// The shape's coverage, drawn at the origin plus the margin.
QImage shapeMask(const BoxOutline& local, QSize size, double scale, int margin) {
    // Alpha-only coverage, cleared to transparent before the shape is filled.
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(margin, margin);
    painter.scale(scale, scale);
    painter.fillPath(outlinePath(local), Qt::black);
    return mask;
}

QImage renderShadow(const BoxOutline& shape, const BoxShadow& shadow, double scale) {
    ++renders;
    const double sigma = blurSigma(shadow.blurRadius);
    const int margin = marginFor(sigma, scale);
    // Drawn at the origin so the mask depends only on what the key holds.
    const BoxOutline local{QRectF(QPointF(0, 0), shape.rect.size()), shape.radii};
    // Width 100 at scale 2 with margin 12 gives 224 pixels.
    const QSize size(int(std::ceil(shape.rect.width() * scale)) + 2 * margin,
                     int(std::ceil(shape.rect.height() * scale)) + 2 * margin);
    const QImage solid = shapeMask(local, size, scale, margin);
    // The sharp mask is kept because the outer and inner styles cut the blur with it afterwards.
    QImage mask = solid.copy();
    blurAlphaMask(mask, sigma * scale);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(shadow.color);
    QPainter painter(&image);
    // DestinationIn multiplies the colour's alpha by the blurred coverage.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    switch (shadow.blurStyle) {
        case BlurStyle::normal:
            break;
        case BlurStyle::solid:
            // Puts the sharp shape back over the blur at full colour.
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.translate(margin, margin);
            painter.scale(scale, scale);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(outlinePath(local), shadow.color);
            break;
        case BlurStyle::outer:
            // Removes the shape's inside, leaving only the blur outside it.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            painter.drawImage(0, 0, solid);
            break;
        case BlurStyle::inner:
            // Keeps the blur only inside the shape.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(0, 0, solid);
            break;
    }
    return image;
}

// Device pixels per unit of the painter, so the cached blur is sharp on high-density screens.
double painterScale(const QPainter& painter) {
    const QTransform t = painter.deviceTransform();
    // The square root of the determinant is the mean scale of the two axes; a degenerate transform
    // gives 0, which falls back to 1.
    const double scale = std::sqrt(std::abs(t.determinant()));
    return scale > 0 ? scale : 1.0;
}

}  // namespace

QImage blurredShadowImage(const BoxOutline& shape, const BoxShadow& shadow, double scale) {
    const QByteArray key = keyFor(shape, shadow, scale);
    {
        QMutexLocker locker(&cacheLock);
        // Two threads missing together may both render; the later insert replaces the earlier.
        if (const QImage* hit = cache().object(key)) {
            return *hit;
        }
    }
    QImage image = renderShadow(shape, shadow, scale);
    QMutexLocker locker(&cacheLock);
    // The cost is capped so it fits an int and never exceeds the budget, which QCache would
    // refuse; an image as large as the budget evicts everything else.
    cache().insert(key, new QImage(image),
                   int(std::min<qsizetype>(image.sizeInBytes(), cacheBytes)));
    return image;
}

void paintBoxShadow(QPainter& painter, const BoxOutline& outline, const BoxShadow& shadow) {
    // Spread first, then offset, so the offset moves the grown shape.
    BoxOutline shape = inflateOutline(outline, shadow.spreadRadius);
    shape.rect.translate(shadow.offset.x, shadow.offset.y);
    // An empty shape or a fully transparent colour paints nothing.
    if (shape.rect.isEmpty() || shadow.color.alpha() == 0) {
        return;
    }
    if (shadow.blurRadius <= 0) {
        // Without blur, only the inside of the shape can show.
        if (shadow.blurStyle != BlurStyle::outer) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(outlinePath(shape), shadow.color);
            painter.restore();
        }
        return;
    }
    // Six sigmas are the two margins in units. The scale keeps the whole image side within
    // maxShadowSide pixels: a 4000-unit side with reach 60 gives 2048/4060, about 0.5 pixels per
    // unit.
    const double reach = 6 * blurSigma(shadow.blurRadius);
    const double scale =
        std::min({painterScale(painter), maxShadowSide / (shape.rect.width() + reach),
                  maxShadowSide / (shape.rect.height() + reach)});
    const QImage image = blurredShadowImage(shape, shadow, scale);
    // The same rounded pixel margin, turned back into units, so the target lines up with the
    // image's own margin.
    const double margin = marginFor(blurSigma(shadow.blurRadius), scale) / scale;
    const QRectF target(shape.rect.left() - margin, shape.rect.top() - margin,
                        image.width() / scale, image.height() / scale);
    painter.save();
    // Smooth filtering, since the image may be drawn at a different density from the one it was
    // rendered at.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

int shadowRenderCount() {
    return renders.load();
}
