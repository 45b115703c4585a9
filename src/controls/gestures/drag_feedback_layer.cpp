/*
 * Gives each window one feedback layer, found or made on demand under its content item.
 */
#include "controls/gestures/drag_feedback_layer.h"

#include <QQuickWindow>

#include "items/nearest_layer.h"

DragFeedbackLayer::DragFeedbackLayer(QQuickItem* parent) : QQuickItem(parent) {
    setZ(kZ);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

DragFeedbackLayer* DragFeedbackLayer::of(const QQuickItem* item) {
    if (item == nullptr || item->window() == nullptr) {
        return nullptr;
    }
    QQuickItem* root = item->window()->contentItem();
    if (auto* layer = nearestLayer<DragFeedbackLayer>(root)) {
        return layer;
    }
    // The new layer is parented to the content item, which owns it.
    return new DragFeedbackLayer(root);
}
