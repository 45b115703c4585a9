#include "controls/gestures/reorder_grip_item.h"

#include <QMouseEvent>
#include <QQuickWindow>

#include "items/list_reorder.h"

ReorderGripItem::ReorderGripItem() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
    setCursor(Qt::OpenHandCursor);
}

bool ReorderGripItem::childMouseEventFilter(QQuickItem* /*item*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return onMouse(*static_cast<const QMouseEvent*>(event));
        default:
            return false;
    }
}

void ReorderGripItem::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(onMouse(*event));
}

void ReorderGripItem::mouseMoveEvent(QMouseEvent* event) {
    onMouse(*event);
    event->accept();
}

void ReorderGripItem::mouseReleaseEvent(QMouseEvent* event) {
    onMouse(*event);
    event->accept();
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
    ReorderDragTarget* list = list_;
    list_ = nullptr;
    if (list != nullptr) {
        if (window() != nullptr && window()->mouseGrabberItem() == this) {
            ungrabMouse();
        }
        list->endDrag();
    }
}
