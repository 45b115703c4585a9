/*
 * Watches the mouse events headed for its descendants and sends a copy of each to the topmost
 * other item under the pointer that accepts the button, while the original still goes on to its
 * own target. A press picks that item by walking the window's item tree from the topmost item
 * down, skipping this item's own subtree. Moves and releases go to the same item until a release
 * with no buttons held clears it. The filter can run more than once for one event, so the last
 * event's address, timestamp and type stop it being sent twice.
 */
#include "controls/gestures/transparent_pointer_item.h"

#include <private/qquickitem_p.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>

TransparentPointerItem::TransparentPointerItem() {
    // Without this, childMouseEventFilter is never called for the children's events.
    setFiltersChildMouseEvents(true);
}

bool TransparentPointerItem::childMouseEventFilter(QQuickItem* /*item*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            // The event counts as already forwarded only when all three match.
            if (event != lastForwarded_ || mouse->timestamp() != lastTimestamp_ ||
                event->type() != lastType_) {
                lastForwarded_ = event;
                lastTimestamp_ = mouse->timestamp();
                lastType_ = event->type();
                forward(*mouse);
            }
            break;
        }
        default:
            break;
    }
    // The content still gets the event.
    return false;
}

void TransparentPointerItem::forward(const QMouseEvent& event) {
    if (window() == nullptr) {
        return;
    }
    if (event.type() == QEvent::MouseButtonPress) {
        // Only a press chooses the target, so a drag keeps going to the item that got its press
        // even after the pointer leaves that item.
        beneath_ = itemBeneath(window()->contentItem(), event.scenePosition(), event.button());
    }
    QQuickItem* target = beneath_.data();
    if (target == nullptr) {
        return;
    }
    // The local position is mapped into the target's coordinates; the scene and global positions
    // are passed on unchanged.
    QMouseEvent copy(event.type(), target->mapFromScene(event.scenePosition()),
                     event.scenePosition(), event.globalPosition(), event.button(), event.buttons(),
                     event.modifiers(), event.pointingDevice());
    copy.setTimestamp(event.timestamp());
    QCoreApplication::sendEvent(target, &copy);
    if (event.type() == QEvent::MouseButtonRelease && event.buttons() == Qt::NoButton) {
        beneath_.clear();
    }
}

QQuickItem* TransparentPointerItem::itemBeneath(QQuickItem* root, QPointF scenePos,
                                                Qt::MouseButton button) const {
    // Stopping at this item skips the whole content, so the search finds only what lies beneath or
    // beside it.
    if (root == this || !root->isVisible() || !root->isEnabled()) {
        return nullptr;
    }
    const QPointF local = root->mapFromScene(scenePos);
    // A clipping item hides its children outside its bounds, so none of them can be hit there.
    if (root->clip() && !root->contains(local)) {
        return nullptr;
    }
    // Topmost first.
    const QList<QQuickItem*> children = QQuickItemPrivate::get(root)->paintOrderChildItems();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = itemBeneath(*child, scenePos, button)) {
            return found;
        }
    }
    // Children are tried first, so an item is chosen only when none of its children takes the
    // button.
    if ((root->acceptedMouseButtons() & button) && root->contains(local)) {
        return root;
    }
    return nullptr;
}
