/*
 * Draws a backdrop blur through a custom scene-graph node. setBlur and setRadius store their value
 * and schedule a repaint only when the value changes. updatePaintNode builds the node's settings
 * from the item's size, the stored blur and radii, the window's pixel ratio and the parent's
 * scene-graph node, which the blur leaves out.
 */
#include "controls/wrappers/backdrop_blur_item.h"

#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include "painting/backdrop_blur_node.h"

BackdropBlurItem::BackdropBlurItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void BackdropBlurItem::setBlur(const BlurFilter& blur) {
    if (blur == blur_) {
        return;
    }
    blur_ = blur;
    update();
}

void BackdropBlurItem::setRadius(const BorderRadius& radius) {
    if (radius == radius_) {
        return;
    }
    radius_ = radius;
    update();
}

QSGNode* BackdropBlurItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    QQuickWindow* win = window();
    // Without a window, a parent or any area, or with the software renderer, the node is deleted
    // and nothing is drawn.
    const bool drawable = win != nullptr && parentItem() != nullptr && !size().isEmpty() &&
                          win->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
    if (!drawable) {
        delete oldNode;
        return nullptr;
    }
    auto* node = static_cast<BackdropBlurNode*>(oldNode);
    if (node == nullptr) {
        // The node is created once with the window's render context and reused on later updates.
        node = new BackdropBlurNode(QQuickWindowPrivate::get(win)->context);
    }
    BackdropBlurNode::Settings settings;
    settings.boxSize = size();
    // Negative sigmas are clamped to 0, so sigmaX -3 becomes 0.
    settings.sigma = QSizeF(std::max(0.0, blur_.sigmaX), std::max(0.0, blur_.sigmaY));
    // The radii are passed clockwise from the top left.
    settings.radii = {float(radius_.topLeft), float(radius_.topRight),
                      float(radius_.bottomRight), float(radius_.bottomLeft)};
    settings.devicePixelRatio = win->effectiveDevicePixelRatio();
    settings.excluded = QQuickItemPrivate::get(parentItem())->itemNode();
    node->setSettings(settings);
    return node;
}
