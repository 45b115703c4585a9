#include "painting/backdrop_blur_node.h"

#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#include <QSGTransformNode>
#include <cmath>

namespace {

// The standard deviation the shader works with, in texels: a wider blur is captured at a
// lower resolution, which the blur hides.
constexpr double kMaxTexelSigma = 3;
// How far beyond the box the backdrop is captured, in standard deviations, so that the
// edges blur with what lies beside the box.
constexpr double kMarginSigmas = 3;

// A capture renders the scene, and a blurred box inside that scene would capture again.
thread_local bool capturing = false;

// Nodes that prepare themselves before each frame (glyph nodes upload new glyphs there).
void preprocessSubtree(QSGNode* node, const QSGNode* skip) {
    for (QSGNode* child = node->firstChild(); child != nullptr; child = child->nextSibling()) {
        preprocessSubtree(child, skip);
    }
    if (node != skip && (node->flags() & QSGNode::UsePreprocess) != 0) {
        node->preprocess();
    }
}

}  // namespace

BackdropBlurNode::BackdropBlurNode(QSGRenderContext* context)
    : layer_(context->sceneGraphContext()->createLayer(context)),
      geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4) {
    layer_->setLive(false);
    layer_->setRecursive(false);
    layer_->setHasMipmaps(false);
    layer_->setMirrorHorizontal(false);
    layer_->setMirrorVertical(true);
    material_.setBackdrop(layer_.get());
    setGeometry(&geometry_);
    setMaterial(&material_);
    setFlag(UsePreprocess);
}

BackdropBlurNode::~BackdropBlurNode() = default;

void BackdropBlurNode::setSettings(const Settings& settings) {
    if (settings == settings_) {
        return;
    }
    settings_ = settings;
    QSGGeometry::updateTexturedRectGeometry(
        &geometry_, QRectF(QPointF(0, 0), settings.boxSize), QRectF(0, 0, 1, 1));
    markDirty(DirtyGeometry | DirtyMaterial);
}

QRectF BackdropBlurNode::sceneRect() const {
    QMatrix4x4 matrix;
    for (const QSGNode* node = parent(); node != nullptr; node = node->parent()) {
        if (node->type() == TransformNodeType) {
            matrix = static_cast<const QSGTransformNode*>(node)->matrix() * matrix;
        }
    }
    return matrix.mapRect(QRectF(QPointF(0, 0), settings_.boxSize));
}

void BackdropBlurNode::preprocess() {
    QSGNode* excluded = settings_.excluded;
    if (capturing || excluded == nullptr || excluded->parent() == nullptr ||
        settings_.boxSize.isEmpty()) {
        return;
    }
    QSGNode* root = excluded->parent();
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    if (root->type() != RootNodeType) {
        return;
    }
    capture(root, sceneRect());
}

void BackdropBlurNode::capture(QSGNode* root, const QRectF& box) {
    const double sigma = std::max(settings_.sigma.width(), settings_.sigma.height());
    const double margin = std::ceil(sigma * kMarginSigmas);
    const QRectF around = box.adjusted(-margin, -margin, margin, margin);
    // Texels per logical pixel.
    const double scale = settings_.devicePixelRatio /
                         std::max(1.0, sigma * settings_.devicePixelRatio / kMaxTexelSigma);
    const QSize textureSize(std::max(1, int(std::ceil(around.width() * scale))),
                            std::max(1, int(std::ceil(around.height() * scale))));

    // The box and what it holds leave the scene while it is captured, and come back at the
    // same place among their siblings.
    QSGNode* excluded = settings_.excluded;
    QSGNode* parent = excluded->parent();
    QSGNode* before = excluded->previousSibling();
    capturing = true;
    parent->removeChildNode(excluded);
    layer_->setItem(root);
    layer_->setRect(around);
    layer_->setSize(textureSize);
    layer_->setDevicePixelRatio(scale);
    layer_->markDirtyTexture();
    layer_->scheduleUpdate();
    layer_->updateTexture();
    if (before != nullptr) {
        parent->insertChildNodeAfter(excluded, before);
    } else {
        parent->prependChildNode(excluded);
    }
    capturing = false;
    // The renderer skips, for this frame, the preprocessing of every node that left the scene
    // while it was preprocessing, even when the node is back: do it for them.
    preprocessSubtree(excluded, this);

    // The box within the texture, in the orientation the layer stores it.
    const QRectF sub = layer_->normalizedTextureSubRect();
    const QRectF inCapture((box.x() - around.x()) / around.width(),
                           (box.y() - around.y()) / around.height(),
                           box.width() / around.width(),
                           box.height() / around.height());
    BackdropBlurMaterial::Settings shader;
    shader.sourceRect = QRectF(sub.x() + inCapture.x() * sub.width(),
                               sub.y() + inCapture.y() * sub.height(),
                               inCapture.width() * sub.width(), inCapture.height() * sub.height());
    shader.texel = QSizeF(1.0 / textureSize.width(), 1.0 / textureSize.height());
    shader.sigma = settings_.sigma * scale;
    shader.radii = settings_.radii;
    shader.boxSize = settings_.boxSize;
    if (!(shader == material_.settings())) {
        material_.setSettings(shader);
        markDirty(DirtyMaterial);
    }
}
