/*
 * Turns an ImageRequest into a laid-out picture. setRequest takes bytes directly or fetches an
 * asset through the shared ImageLoader; setBytes checks them as SVG or raster, keeps the natural
 * size and reports status changes. Layout sizes the item from that natural size, or the cache
 * size, while keeping the aspect ratio. Any change to the picture, the look or the size sets
 * textureDirty_. updatePaintNode then paints the whole item once into an image at the window's
 * density and uploads it as the node's texture. Raster pixels are decoded only at the resolution
 * shown; SVG is rendered as vectors.
 */
#include "items/image/image_item.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>
#include <cmath>

#include "painting/blend_modes.h"
#include "painting/decoration_shape.h"
#include "painting/image_placement.h"
#include "layout/ratio_constraint.h"
#include "items/image/image_decoding.h"

namespace {

// The box a picture of `natural` size takes within `constraints`, keeping its aspect ratio
// where the constraints allow.
QSizeF sizeKeepingAspect(const BoxConstraints& constraints, QSizeF natural) {
    // Tight constraints leave no choice, so the smallest size is the only size.
    if (constraints.isTight()) {
        return constraints.smallest();
    }
    // Callers pass a non-empty natural size, so the height divisor is never zero.
    return constrainKeepingRatio(constraints, natural, natural.width() / natural.height());
}

// Either side above zero counts as a cache size; zero or negative sides mean none.
bool hasCacheSize(QSize size) {
    return size.width() > 0 || size.height() > 0;
}

}  // namespace

ImageItem::ImageItem(QQuickItem* parent) : LayoutItem<LayoutBox>(parent) {
    setFlag(ItemHasContents, true);
}

ImageItem::~ImageItem() {
    // Cancels a pending fetch whose callback captures this.
    if (ticket_ != 0) {
        ImageLoader::instance().cancel(ticket_);
    }
}

void ImageItem::setRequest(const ImageRequest& request) {
    if (request == request_) {
        return;
    }
    request_ = request;
    // The earlier fetch is cancelled, so only the latest request's result can arrive.
    if (ticket_ != 0) {
        ImageLoader::instance().cancel(ticket_);
        ticket_ = 0;
    }
    // With gapless playback the old picture stays until setBytes or fail clears it.
    if (!look_.gaplessPlayback) {
        clearPicture();
    }
    if (const auto* bytes = std::get_if<QByteArray>(&request_.source)) {
        setBytes(std::make_shared<const QByteArray>(*bytes), imageKey(*bytes), request_.svg);
    } else if (const auto* source = std::get_if<AssetSrc>(&request_.source)) {
        setStatus(Status::loading);
        const QString key = imageKey(*source);
        // The key is computed here, so the callback stores the key of the request it was made for.
        // ticket_ is reset first because the fetch has finished.
        ticket_ = ImageLoader::instance().fetch(*source, [this, key](const ImageFetch& fetch) {
            ticket_ = 0;
            if (fetch.ok()) {
                setBytes(fetch.bytes, key, request_.svg);
            } else {
                fail(fetch.error);
            }
        });
    } else {
        // A source that is neither bytes nor an asset leaves the item empty.
        clearPicture();
        setStatus(Status::empty);
    }
}

void ImageItem::setLook(const ImageLook& look) {
    if (look == look_) {
        return;
    }
    // Only fields that affect the decoded size drop decoded_ and lay out again; the other fields
    // only repaint.
    const bool resized = look.cacheSize != look_.cacheSize || look.width != look_.width ||
                         look.height != look_.height;
    look_ = look;
    if (resized) {
        decoded_ = QImage();
        markNeedsLayout();
    }
    pictureChanged();
}

void ImageItem::setBytes(std::shared_ptr<const QByteArray> bytes, const QString& key, bool svg) {
    // Clearing first means a failing new source also leaves no old picture behind.
    clearPicture();
    if (svg) {
        auto renderer = std::make_unique<QSvgRenderer>(*bytes);
        if (!renderer->isValid()) {
            fail(QStringLiteral("The SVG document could not be read"));
            return;
        }
        natural_ = renderer->defaultSize();
        svg_ = std::move(renderer);
    } else {
        natural_ = encodedImageSize(*bytes);
        // Only the header is read here; pixels are decoded later, at paint time and at the size
        // shown.
        if (!natural_.isValid() || natural_.isEmpty()) {
            fail(QStringLiteral("The image could not be decoded"));
            return;
        }
    }
    bytes_ = std::move(bytes);
    key_ = key;
    setStatus(Status::ready);
    markNeedsLayout();
    pictureChanged();
}

void ImageItem::fail(const QString& reason) {
    clearPicture();
    setStatus(Status::failed);
    if (onError_) {
        onError_(reason);
    }
}

void ImageItem::setStatus(Status status) {
    if (status_ == status) {
        return;
    }
    status_ = status;
    if (onStatus_) {
        onStatus_(status);
    }
}

void ImageItem::clearPicture() {
    // Skips the relayout and repaint when nothing is held.
    if (!bytes_ && !svg_ && !natural_.isValid()) {
        return;
    }
    bytes_.reset();
    svg_.reset();
    key_.clear();
    natural_ = QSize();
    decoded_ = QImage();
    markNeedsLayout();
    pictureChanged();
}

void ImageItem::pictureChanged() {
    textureDirty_ = true;
    update();
}

QSizeF ImageItem::naturalSize() const {
    if (!natural_.isValid()) {
        return {};
    }
    // A cache size sets a raster's layout size; SVG is not affected. Example: 4000×3000 with cache
    // size 400×0 lays out as 400×300.
    if (!svg_ && hasCacheSize(look_.cacheSize)) {
        return decodeSizeFor(natural_, look_.cacheSize);
    }
    return natural_;
}

QSizeF ImageItem::sizeFor(const BoxConstraints& outer) const {
    // The look's width and height are tightened first, then forced inside the parent's
    // constraints.
    const BoxConstraints constraints =
        BoxConstraints::tightFor(look_.width, look_.height).enforce(outer);
    const QSizeF natural = naturalSize();
    // With no picture the item takes the smallest allowed size.
    if (natural.isEmpty()) {
        return constraints.smallest();
    }
    return sizeKeepingAspect(constraints, natural);
}

QSizeF ImageItem::performLayout(const BoxConstraints& constraints) {
    return sizeFor(constraints);
}

double ImageItem::computeMinIntrinsicWidth(double height) const {
    return computeMaxIntrinsicWidth(height);
}

double ImageItem::computeMaxIntrinsicWidth(double height) const {
    // An infinite height leaves the height free, so the width follows from the natural size alone.
    return sizeFor(BoxConstraints::tightFor(
                       std::nullopt, std::isfinite(height) ? std::optional(height) : std::nullopt))
        .width();
}

double ImageItem::computeMinIntrinsicHeight(double width) const {
    return computeMaxIntrinsicHeight(width);
}

double ImageItem::computeMaxIntrinsicHeight(double width) const {
    return sizeFor(BoxConstraints::tightFor(
                       std::isfinite(width) ? std::optional(width) : std::nullopt, std::nullopt))
        .height();
}

void ImageItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    LayoutItem<LayoutBox>::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        pictureChanged();
    }
}

DecorationImage ImageItem::decorationSettings() const {
    DecorationImage settings{ImageSource{}};
    settings.fit = look_.fit;
    settings.alignment = look_.alignment;
    settings.repeat = look_.repeat;
    settings.filterQuality = look_.filterQuality;
    settings.antiAlias = look_.antiAlias;
    if (look_.color) {
        settings.colorFilter =
            ColorFilter{*look_.color, look_.colorBlendMode.value_or(BlendMode::srcIn)};
    }
    return settings;
}

void ImageItem::paintRaster(QPainter& painter, const QRectF& box, double dpr) {
    DecorationImage settings = decorationSettings();
    QSize decodeSize;
    // An explicit cache size fixes the decode size whatever is shown.
    if (hasCacheSize(look_.cacheSize)) {
        decodeSize = decodeSizeFor(natural_, look_.cacheSize);
    } else {
        // Only as many pixels as the screen shows of the visible part.
        const ImagePlacement shown = placeImage(natural_, settings, box);
        if (shown.source.isEmpty()) {
            return;
        }
        // Example: 4000×3000 shown whole in 200×150 at density 2 gives max(400/4000, 300/3000) =
        // 0.1, so a 400×300 decode. The cap at 1 never decodes larger than natural.
        const double factor =
            std::min(1.0, std::max(shown.destination.width() * dpr / shown.source.width(),
                                   shown.destination.height() * dpr / shown.source.height()));
        decodeSize = decodeSizeFor(natural_, QSize(int(std::ceil(natural_.width() * factor)),
                                                   int(std::ceil(natural_.height() * factor))));
        // Tells the placement how decoded pixels relate to natural ones, so fit and alignment
        // still work in natural units.
        settings.scale = double(decodeSize.width()) / natural_.width();
    }
    // decoded_ is reused while the wanted size stays the same.
    if (decoded_.size() != decodeSize) {
        decoded_ = ImageLoader::instance().decoded(key_, *bytes_, decodeSize);
    }
    if (decoded_.isNull()) {
        return;
    }
    QPainterPath boxPath;
    boxPath.addRect(box);
    paintDecorationImage(painter, box, boxPath, decoded_, settings);
}

void ImageItem::paintSvg(QPainter& painter, const QRectF& box) {
    DecorationImage settings = decorationSettings();
    // SVG defaults to contain when no fit is set.
    settings.fit = look_.fit.value_or(BoxFit::contain);
    const ImagePlacement placed = placeImage(natural_, settings, box);
    if (placed.source.isEmpty() || placed.destination.isEmpty()) {
        return;
    }
    // The whole picture in item coordinates, so that the shown part lands on the destination.
    const double sx = placed.destination.width() / placed.source.width();
    const double sy = placed.destination.height() / placed.source.height();
    const QRectF whole(placed.destination.x() - placed.source.x() * sx,
                       placed.destination.y() - placed.source.y() * sy, natural_.width() * sx,
                       natural_.height() * sy);
    painter.save();
    painter.setClipRect(placed.destination.intersected(box), Qt::IntersectClip);
    svg_->render(&painter, whole);
    painter.restore();
}

QImage ImageItem::paintPicture(QSizeF box, double dpr) {
    // The picture rounds up to whole device pixels; its device pixel ratio lets the painter work
    // in logical units.
    QImage image(QSize(int(std::ceil(box.width() * dpr)), int(std::ceil(box.height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRectF rect(QPointF(), box);
    if (look_.borderRadius) {
        BoxDecoration rounded;
        rounded.borderRadius = look_.borderRadius;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(decorationClipPath(rounded, box));
    }
    if (svg_) {
        paintSvg(painter, rect);
        // A raster picture is tinted through colorFilter in its settings. SVG gets the fill drawn
        // over it here.
        if (look_.color) {
            // The tint blends over what the picture drew, in the picture's own layer.
            painter.setCompositionMode(
                compositionModeOrSourceOver(look_.colorBlendMode.value_or(BlendMode::srcIn)));
            painter.fillRect(rect, *look_.color);
        }
    } else if (bytes_) {
        paintRaster(painter, rect, dpr);
    }
    return image;
}

QSGNode* ImageItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(oldNode);
    const QSizeF box = QQuickItem::size();
    // While a new source loads with gapless playback, the old picture stays.
    if (!bytes_ || box.isEmpty() || !window()) {
        delete node;
        return nullptr;
    }
    // An existing node is kept as long as nothing marked the texture dirty.
    if (node && !textureDirty_) {
        return node;
    }
    textureDirty_ = false;
    const QImage picture = paintPicture(box, window()->effectiveDevicePixelRatio());
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
    }
    node->setTexture(window()->createTextureFromImage(picture));
    node->setRect(QRectF(QPointF(), box));
    node->setSourceRect(QRectF(QPointF(), picture.size()));
    // Filter quality none gives nearest-neighbour sampling; every other quality samples linearly.
    node->setFiltering(look_.filterQuality == FilterQuality::none_ ? QSGTexture::Nearest
                                                                   : QSGTexture::Linear);
    return node;
}
