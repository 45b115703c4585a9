/*
 * Paints a QPainter callback into a transparent ARGB image covering an area in item coordinates,
 * then shows that image through one scene graph image node. paint fills the kept image; each
 * updateNode call uploads it again as a new texture, or deletes the node when there is no image.
 */
#include "items/painted_picture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <cmath>

namespace {

// Larger pictures are painted at a lower density rather than allocated in full.
constexpr double kMaxTextureSide = 4096;

}  // namespace

void PaintedPicture::paint(const QQuickItem& item, const QRectF& area,
                           const std::function<void(QPainter&)>& paint) {
    // The old picture goes first, so an empty area leaves none.
    image_ = QImage();
    area_ = area;
    if (area.isEmpty()) {
        return;
    }
    const double ratio = item.window() ? item.window()->effectiveDevicePixelRatio() : 1.0;
    // Example: a 1000 by 300 area at ratio 2 gives scale min(2, 4.096, 13.65) = 2 and a 2000 by
    // 600 image; a 5000-wide area caps the scale at 0.8192.
    const double scale =
        std::min({ratio, kMaxTextureSide / area.width(), kMaxTextureSide / area.height()});
    const QSize pixels(std::max(1, int(std::ceil(area.width() * scale))),
                       std::max(1, int(std::ceil(area.height() * scale))));
    image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    image_.setDevicePixelRatio(scale);
    QPainter painter(&image_);
    // Moves the area's corner to the image origin, so the callback draws in item units.
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    paint(painter);
}

QSGNode* PaintedPicture::updateNode(QQuickItem& item, QSGNode* oldNode) const {
    if (image_.isNull() || item.window() == nullptr) {
        delete oldNode;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (!node) {
        node = item.window()->createImageNode();
        node->setFiltering(QSGTexture::Linear);
        node->setOwnsTexture(true);
    }
    // Small pictures share Qt's texture atlas, so that pictures next to each other merge into
    // one batch.
    node->setTexture(
        item.window()->createTextureFromImage(image_, QQuickWindow::TextureCanUseAtlas));
    node->setRect(area_);
    return node;
}
