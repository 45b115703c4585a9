#pragma once

#include <QImage>
#include <QQuickItem>
#include <memory>
#include <optional>

#include "style/decoration.h"

// Draws a box decoration over its own rectangle: color, gradient, image, borders, corner radii
// or a circle, and shadows. Containers, cards, tooltips and badges put one behind (and for a
// foreground decoration, in front of) their content.
//
// A solid box, optionally with corner radii or a circle, a uniform border and shadows, is drawn
// in the pieces that let thousands of boxes and their contents merge into a few batches: the
// opaque inside of its fill in the opaque pass, the soft edge and the border as coloured
// triangles around the content's place, shadows as bands of the same triangles (see
// BoxPieces). Anything richer (gradients, images, mixed borders, blend modes, shadows of other
// blur styles or blurred wider than the box) is painted once with QPainter into an image that
// becomes the item's texture; it is repainted only when the size, the decoration, the image or
// the pixel density changes, never when the item moves.
//
// Shadows and outside borders reach beyond the item's rectangle; boundingRect() covers them.
// The item takes no input.
class DecorationImageSource;

class DecorationItem : public QQuickItem {
    Q_OBJECT

public:
    explicit DecorationItem(QQuickItem* parent = nullptr);
    ~DecorationItem() override;

    // Setting an equal decoration again does nothing.
    void setDecoration(std::optional<BoxDecoration> decoration);
    const std::optional<BoxDecoration>& decoration() const { return decoration_; }

    // The decoded picture of the decoration's image. The item loads the image of its
    // decoration itself; a caller may hand it a picture instead.
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

    // How the item currently draws: with meshes, or with a painted texture.
    bool drawsWithTexture() const;
    // Times the texture was painted; for tests and diagnostics.
    int texturePaintCount() const { return texturePaints_; }

    QRectF boundingRect() const override;
    QRectF clipRect() const override;

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    enum class NodeKind { none, rectangle, pieces, texture };
    NodeKind wantedKind() const;
    void contentChanged();
    double devicePixelRatio() const;
    QImage paintTexture(QRectF& area);

    std::optional<BoxDecoration> decoration_;
    QImage image_;
    // Made when a decoration first has an image.
    std::unique_ptr<DecorationImageSource> imageSource_;
    bool contentDirty_ = true;  // the node must be rebuilt: decoration, image, size or density
    NodeKind nodeKind_ = NodeKind::none;
    int texturePaints_ = 0;
};
