#include "controls/wrappers/opacity_layer.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickshadereffectsource_p.h>

#include <QQuickWindow>

namespace {

// Adds to `bounds` what `item` and its descendants paint, mapped by `toRoot`. A clipping item
// keeps its descendants inside its own rectangle, so they are not visited.
void addPaintedRect(const QQuickItem* item, const QTransform& toRoot, QRectF& bounds) {
    if (!item->isVisible()) {
        return;
    }
    const QRectF own = toRoot.mapRect(item->boundingRect());
    if (!own.isEmpty()) {
        bounds = bounds.isEmpty() ? own : bounds.united(own);
    }
    if (item->clip()) {
        return;
    }
    for (const QQuickItem* child : item->childItems()) {
        QTransform childToRoot = toRoot;
        QQuickItemPrivate::get(child)->itemToParentTransform(childToRoot);
        addPaintedRect(child, childToRoot, bounds);
    }
}

}  // namespace

OpacityLayer::OpacityLayer() : content_(std::make_unique<QQuickItem>(this)) {}

OpacityLayer::~OpacityLayer() {
    // The texture lets go of its source first.
    texture_.reset();
}

void OpacityLayer::setGroupOpacity(double opacity) {
    opacity_ = opacity;
    const bool layered = opacity > 0 && opacity < 1;
    if (layered && !texture_) {
        texture_ = std::make_unique<QQuickShaderEffectSource>(this);
        texture_->setSourceItem(content_.get());
        texture_->setHideSource(true);
        followFrames(window());
    } else if (!layered && texture_) {
        texture_.reset();
        followFrames(nullptr);
    }
    // With a texture, the subtree is drawn at full opacity into it, and the texture faded.
    content_->setOpacity(layered ? 1 : opacity);
    if (texture_) {
        texture_->setOpacity(opacity);
        updateTextureRect();
    }
}

QRectF OpacityLayer::textureRect() const {
    return texture_ ? QRectF(texture_->position(), texture_->size()) : QRectF();
}

void OpacityLayer::applyGeometry() {
    ProxyItem::applyGeometry();
    content_->setSize(QQuickItem::size());
    // The subtree's items take their places after the layer's: measure once they have.
    if (texture_) {
        polish();
    }
}

void OpacityLayer::updatePolish() {
    ProxyItem::updatePolish();
    updateTextureRect();
}

void OpacityLayer::itemChange(ItemChange change, const ItemChangeData& data) {
    ProxyItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        followFrames(data.window);
    }
}

void OpacityLayer::followFrames(QQuickWindow* window) {
    QObject::disconnect(frames_);
    if (texture_ && window != nullptr) {
        frames_ =
            connect(window, &QQuickWindow::afterAnimating, this, [this] { updateTextureRect(); });
    }
}

void OpacityLayer::updateTextureRect() {
    if (!texture_) {
        return;
    }
    QRectF painted;
    addPaintedRect(content_.get(), QTransform(), painted);
    // Only what can show in the window needs the texture.
    if (QQuickWindow* win = window()) {
        painted &= content_->mapRectFromScene(QRectF(QPointF(0, 0), win->size()));
    }
    const QRectF rect = painted.isEmpty() ? QRectF() : QRectF(painted.toAlignedRect());
    if (rect == textureRect() && rect == texture_->sourceRect()) {
        return;
    }
    texture_->setSourceRect(rect);
    texture_->setPosition(rect.topLeft());
    texture_->setSize(rect.size());
}
