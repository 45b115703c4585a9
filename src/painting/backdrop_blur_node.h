#pragma once

#include <QRectF>
#include <QSGGeometryNode>
#include <QSizeF>
#include <array>
#include <memory>

#include "painting/backdrop_blur_material.h"

class QSGLayer;
class QSGRenderContext;

// The scene graph side of a backdrop blur. Before each frame is drawn it renders the window's
// scene into a texture around the box, without the subtree `excluded` (the blurring box and
// everything it holds, which lie in front of their backdrop), and draws that texture blurred.
//
// The capture runs only when the window draws a frame anyway, so a still window costs nothing;
// a frame with a blur costs one more pass over the scene and a rebuild of the renderer's
// batches (the excluded subtree leaves the scene and comes back).
class BackdropBlurNode final : public QSGGeometryNode {
public:
    explicit BackdropBlurNode(QSGRenderContext* context);
    ~BackdropBlurNode() override;

    // The settings of the item, copied while the scene is synchronised.
    struct Settings {
        QSizeF boxSize;
        QSizeF sigma;                  // logical pixels
        std::array<float, 4> radii{};  // top left, top right, bottom right, bottom left
        qreal devicePixelRatio = 1;
        QSGNode* excluded = nullptr;   // an ancestor of this node
        bool operator==(const Settings&) const = default;
    };
    void setSettings(const Settings& settings);

    void preprocess() override;

private:
    // The box's rectangle in the coordinates of the scene's root.
    QRectF sceneRect() const;
    void capture(QSGNode* root, const QRectF& box);

    std::unique_ptr<QSGLayer> layer_;
    BackdropBlurMaterial material_;
    QSGGeometry geometry_;
    Settings settings_;
};
