/*
 * Turns a decoration into one of three kinds of scene-graph node, which wantedKind picks afresh on
 * every update: a plain color rectangle, a tree of box pieces built by setBoxPieceNodes, or an
 * image node whose texture is painted with QPainter. setDecoration, setImage, size changes and
 * density or window changes all go through contentChanged, which sets contentDirty_ and schedules
 * an update. updatePaintNode rebuilds the node only when that flag is set or the kind has changed.
 * A decoration's image is loaded by a DecorationImageSource made on first need, and its callback
 * feeds setImage. boundingRect grows by the decoration's overflow, so shadows and outside borders
 * are drawn rather than culled.
 */
#include "items/decoration_item.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <algorithm>
#include <cmath>

#include "items/decoration_image_source.h"
#include "painting/blend_modes.h"
#include "painting/border_painter.h"
#include "painting/box_pieces.h"
#include "painting/decoration_shape.h"
#include "painting/paint_box_decoration.h"
#include "painting/rounded_rect_geometry.h"
#include "painting/shadow_mesh.h"

namespace {

// Larger pictures are painted at a lower density rather than allocated in full.
constexpr double maxTextureSide = 4096;

// A circle always counts as rounded. Otherwise a missing radius is read as a default-constructed
// BorderRadius, and any corner above zero counts.
bool hasRadius(const BoxDecoration& d) {
    if (d.shape == BoxShape::circle) {
        return true;
    }
    const BorderRadius r = d.borderRadius.value_or(BorderRadius{});
    return r.topLeft > 0 || r.topRight > 0 || r.bottomLeft > 0 || r.bottomRight > 0;
}

bool hasAnySide(const Border& b) {
    return b.top || b.right || b.bottom || b.left;
}

// What meshes can draw: one color, the outline, one uniform border, shadows blurred all round.
bool drawsAsMeshes(const BoxDecoration& d, QSizeF size) {
    // An unset blend mode and srcOver both mean ordinary blending; any other mode has to be
    // painted with QPainter.
    const bool plainBlend = !d.blendMode || d.blendMode == BlendMode::srcOver;
    // A border with no side set passes like no border at all. Otherwise its sides must be uniform,
    // so that uniformSide can describe all four.
    const bool simpleBorder = !d.border || !hasAnySide(*d.border) || isUniformBorder(*d.border);
    // all_of over an empty list is true, so a decoration without shadows passes this test.
    const bool plainShadows = std::all_of(d.shadows.begin(), d.shadows.end(), [&](const auto& s) {
        return drawsShadowAsMesh(s, size);
    });
    return !d.gradient && !d.image && plainBlend && simpleBorder && plainShadows;
}

// Returns the top side to describe every side. This is right only after drawsAsMeshes has found
// the border uniform.
std::optional<BorderSide> uniformSide(const BoxDecoration& d) {
    if (!d.border || !hasAnySide(*d.border)) {
        return std::nullopt;
    }
    return d.border->top;
}

}  // namespace

DecorationItem::DecorationItem(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph never calls updatePaintNode for the item.
    setFlag(ItemHasContents);
}

DecorationItem::~DecorationItem() = default;

void DecorationItem::setDecoration(std::optional<BoxDecoration> decoration) {
    if (decoration == decoration_) {
        return;
    }
    decoration_ = std::move(decoration);
    const bool hasImage = decoration_ && decoration_->image;
    // The source is made the first time an image appears and is kept afterwards. A later
    // decoration without an image still reaches it as nullopt, which clears the picture.
    if (hasImage && !imageSource_) {
        imageSource_ = std::make_unique<DecorationImageSource>();
    }
    if (imageSource_) {
        // The callback captures this; the source is a member, so it does not outlive the item.
        imageSource_->setSource(
            hasImage ? std::optional<ImageSource>(decoration_->image->source) : std::nullopt,
            [this](const QImage& image) { setImage(image); });
    }
    // Any decoration change marks the node dirty, even one that keeps the same kind.
    contentChanged();
}

void DecorationItem::setImage(const QImage& image) {
    // Comparing cache keys skips handing over the same QImage again without comparing pixels.
    if (image.cacheKey() == image_.cacheKey()) {
        return;
    }
    image_ = image;
    // The picture is stored in every case, but it forces a rebuild only when the decoration paints
    // an image.
    if (decoration_ && decoration_->image) {
        contentChanged();
    }
}

void DecorationItem::contentChanged() {
    // updatePaintNode reads and clears this flag on the render side.
    contentDirty_ = true;
    update();
}

bool DecorationItem::drawsWithTexture() const {
    return wantedKind() == NodeKind::texture;
}

DecorationItem::NodeKind DecorationItem::wantedKind() const {
    // No decoration, or a size that is zero, negative, NaN or infinite, draws nothing. Writing !(x
    // > 0) also catches NaN.
    if (!decoration_ || !(width() > 0) || !(height() > 0) || !std::isfinite(width()) ||
        !std::isfinite(height())) {
        return NodeKind::none;
    }
    const BoxDecoration& d = *decoration_;
    // The texture case is chosen before any visibility test, so a gradient or an image is painted
    // even when its color would be transparent.
    if (!drawsAsMeshes(d, size())) {
        return NodeKind::texture;
    }
    const bool filled = d.color && d.color->alpha() > 0;
    const std::optional<BorderSide> side = uniformSide(d);
    const bool bordered = side && side->width > 0 && side->color.alpha() > 0;
    const bool shadowed = std::any_of(d.shadows.begin(), d.shadows.end(),
                                      [](const BoxShadow& s) { return s.color.alpha() > 0; });
    // A decoration whose fill, border and shadows are all transparent or missing makes no node at
    // all.
    if (!filled && !bordered && !shadowed) {
        return NodeKind::none;
    }
    // Example: an opaque red box with no border, shadow or radius becomes a rectangle; the same
    // box with a 8 px corner radius needs pieces.
    return (filled && !bordered && !shadowed && !hasRadius(d)) ? NodeKind::rectangle
                                                               : NodeKind::pieces;
}

// Example: a 100×50 item whose overflow is 10 on every side gives the rect (-10, -10, 120, 70).
QRectF DecorationItem::boundingRect() const {
    const QRectF box(0, 0, width(), height());
    if (!decoration_) {
        return box;
    }
    const EdgeInsets o = decorationOverflow(*decoration_);
    return box.adjusted(-o.left, -o.top, o.right, o.bottom);
}

QRectF DecorationItem::clipRect() const {
    // Shadows must not be culled away at the item's edges.
    return QQuickItem::clipRect().united(boundingRect());
}

double DecorationItem::devicePixelRatio() const {
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

// Fills `area` with the rectangle the texture covers, in item coordinates. Its top-left may be
// negative where shadows reach out.
QImage DecorationItem::paintTexture(QRectF& area) {
    area = boundingRect();
    // The scale never lets a side exceed maxTextureSide pixels. Example: a 3000-wide area at
    // density 2 gives min(2, 4096/3000) ≈ 1.365, so ceil(3000 × 1.365) = 4096 pixels.
    const double scale = std::min(
        {devicePixelRatio(), maxTextureSide / area.width(), maxTextureSide / area.height()});
    const QSize pixels(std::max(1, int(std::ceil(area.width() * scale))),
                       std::max(1, int(std::ceil(area.height() * scale))));
    // Rounding the pixel count up enlarges area slightly, so that every texture pixel covers
    // exactly 1/scale logical units in the node's rect.
    area.setSize(QSizeF(pixels) / scale);
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    // Shifts the area's top-left onto pixel 0, so overflow at negative coordinates still lands
    // inside the picture.
    painter.translate(-area.topLeft());
    paintBoxDecoration(painter, QRectF(0, 0, width(), height()), *decoration_, image_);
    ++texturePaints_;
    return picture;
}

QSGNode* DecorationItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const NodeKind kind = wantedKind();
    // A node made for another kind is deleted, because each case assumes the node type it creates
    // (the texture case casts to QSGImageNode).
    if (oldNode && kind != nodeKind_) {
        delete oldNode;
        oldNode = nullptr;
    }
    nodeKind_ = kind;
    // A fresh node always needs content. The flag is cleared before the switch, so the none case
    // also consumes it.
    const bool rebuild = contentDirty_ || !oldNode;
    contentDirty_ = false;
    switch (kind) {
        case NodeKind::none:
            return nullptr;
        case NodeKind::rectangle:
            return rebuild ? colorRectNode(oldNode, QRectF(0, 0, width(), height()),
                                           *decoration_->color)
                           : oldNode;
        case NodeKind::pieces: {
            QSGNode* node = oldNode != nullptr ? oldNode : new QSGNode;
            if (rebuild) {
                const double ratio = devicePixelRatio();
                // Passes the rounded outline, the fill (transparent when unset), the uniform side,
                // the size of one device pixel in logical units and the density itself.
                setBoxPieceNodes(*node,
                                 {decorationOutline(*decoration_, QRectF(0, 0, width(), height())),
                                  decoration_->color.value_or(QColor(Qt::transparent)),
                                  uniformSide(*decoration_), 1.0 / ratio, ratio},
                                 decoration_->shadows);
            }
            return node;
        }
        case NodeKind::texture: {
            // The cast holds because an old node that survived the kind check was made by this
            // case.
            auto* node = static_cast<QSGImageNode*>(oldNode);
            if (!node) {
                node = window()->createImageNode();
                node->setFiltering(QSGTexture::Linear);
                // Because the node owns its texture, setting a new texture frees the old one.
                node->setOwnsTexture(true);
            }
            if (rebuild) {
                QRectF area;
                const QImage picture = paintTexture(area);
                node->setTexture(window()->createTextureFromImage(picture));
                // The rect is the rounded-up area from paintTexture, so it can begin left of or
                // above the item.
                node->setRect(area);
            }
            return node;
        }
    }
    return nullptr;
}

void DecorationItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only a change of size repaints; a move leaves the content as it is.
    if (newGeometry.size() != oldGeometry.size()) {
        contentChanged();
    }
}

void DecorationItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // A new density, or a move to another window, changes devicePixelRatio and with it the
    // texture's resolution and the pixel size used by the pieces.
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        contentChanged();
    }
}
