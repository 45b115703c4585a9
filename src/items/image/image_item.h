#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "items/layout_item.h"
#include "style/decoration.h"
#include "items/image/image_loader.h"

class QSvgRenderer;

// Where an image item's picture comes from: bytes at hand (Base64, inline SVG), or a file or
// network source that the loader fetches.
struct ImageRequest {
    std::variant<std::monostate, QByteArray, AssetSrc> source;
    bool svg = false;
    bool operator==(const ImageRequest&) const = default;
};

// How the picture fills the item.
struct ImageLook {
    // The item's own size; a missing side follows the picture.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<BoxFit> fit;  // none: scale down (SVG: contain)
    Alignment alignment;
    ImageRepeat repeat = ImageRepeat::noRepeat;  // raster only
    std::optional<QColor> color;                 // tint
    std::optional<BlendMode> colorBlendMode;     // none: srcIn
    FilterQuality filterQuality = FilterQuality::medium;
    bool antiAlias = false;
    std::optional<BorderRadius> borderRadius;  // clips to a rounded rectangle
    // The raster decode size asked for (0 for none in a dimension); none decodes at the
    // displayed size.
    QSize cacheSize;
    // Keep showing the old picture while a new source loads.
    bool gaplessPlayback = false;
    bool operator==(const ImageLook&) const = default;
};

// A raster or SVG picture as a layout leaf. Its size is the picture's own (logical pixels)
// within the constraints, keeping the aspect ratio where it can. A raster picture is decoded
// no larger than it is shown (or than the cache size asks), so huge images stay small in
// memory; SVG is drawn as vectors at the shown size, tinted when a color is given.
class ImageItem : public LayoutItem<LayoutBox> {
    Q_OBJECT

public:
    enum class Status { empty, loading, ready, failed };

    explicit ImageItem(QQuickItem* parent = nullptr);
    ~ImageItem() override;

    void setRequest(const ImageRequest& request);
    void setLook(const ImageLook& look);
    // Told when a source fails to load or decode, with the reason.
    void setOnError(std::function<void(const QString&)> onError) { onError_ = std::move(onError); }
    // Told when the status changes.
    void setOnStatus(std::function<void(Status)> onStatus) { onStatus_ = std::move(onStatus); }

    Status status() const { return status_; }
    // The picture's own size in logical pixels; empty before it is ready.
    QSizeF naturalSize() const;
    bool isSvg() const { return static_cast<bool>(svg_); }
    // The raster picture as last decoded for drawing (tests and diagnostics).
    const QImage& decodedImage() const { return decoded_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void setBytes(std::shared_ptr<const QByteArray> bytes, const QString& key, bool svg);
    void fail(const QString& reason);
    void setStatus(Status status);
    void clearPicture();
    void pictureChanged();
    QImage paintPicture(QSizeF box, double dpr);
    void paintSvg(QPainter& painter, const QRectF& box);
    void paintRaster(QPainter& painter, const QRectF& box, double dpr);
    DecorationImage decorationSettings() const;
    QSizeF sizeFor(const BoxConstraints& constraints) const;

    ImageRequest request_;
    ImageLook look_;
    ImageLoader::Ticket ticket_ = 0;
    std::shared_ptr<const QByteArray> bytes_;
    QString key_;
    QSize natural_;  // pixels
    std::unique_ptr<QSvgRenderer> svg_;
    QImage decoded_;
    Status status_ = Status::empty;
    bool textureDirty_ = true;
    std::function<void(const QString&)> onError_;
    std::function<void(Status)> onStatus_;
};
