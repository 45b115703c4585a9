/*
 * Lets a grip start, follow and end a reorder drag of the list around it. A left press finds the
 * enclosing drag target, and if the target accepts the start, the grip grabs the mouse. Moves then
 * go to dragTo, and a left release or a lost grab ends the drag through finish. list_ is non-null
 * only while a drag runs.
 */
#include "controls/gestures/reorder_grip_item.h"

#include <QMouseEvent>
#include <QQuickWindow>

#include "items/list_reorder.h"

ReorderGripItem::ReorderGripItem() {
    setCursor(Qt::OpenHandCursor);
}

void ReorderGripItem::mousePressEvent(QMouseEvent* event) {
    // Only a press that starts a move is the handle's: the list below may want the others.
    event->setAccepted(onMouse(*event));
}

void ReorderGripItem::mouseUngrabEvent() {
    finish();
}

bool ReorderGripItem::onMouse(const QMouseEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress: {
            if (event.button() != Qt::LeftButton || list_ != nullptr) {
                return false;
            }
            ReorderDragTarget* list = ReorderDragTarget::around(this);
            // The target can refuse the start; the press then stays untaken and goes to the
            // content or the list.
            if (list == nullptr || !list->startDrag(this, event.scenePosition())) {
                return false;
            }
            list_ = list;
            grabMouse();
            return true;
        }
        case QEvent::MouseMove:
            if (list_ == nullptr) {
                return false;
            }
            list_->dragTo(event.scenePosition());
            return true;
        case QEvent::MouseButtonRelease:
            if (list_ == nullptr || event.button() != Qt::LeftButton) {
                return false;
            }
            finish();
            return true;
        default:
            return false;
    }
}

void ReorderGripItem::finish() {
    // list_ is cleared before letting go: letGoOfMouse leads to mouseUngrabEvent, which calls
    // finish again and finds no drag, so endDrag runs once.
    ReorderDragTarget* list = list_;
    list_ = nullptr;
    if (list != nullptr) {
        letGoOfMouse();
        list->endDrag();
    }
}
