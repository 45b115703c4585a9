#pragma once

#include <QMouseEvent>
#include <QQuickWindow>

#include "items/layout_item.h"

// An item that watches the mouse over its content and takes it over once its own gesture
// starts (a drag past its slop, a press on a handle): every press, move and release, whether it
// goes to the content or to the item itself, is handed to `onMouse`, which says whether the
// event is the item's. The content keeps what the item does not take, so a button inside still
// clicks. A press that nothing in the content took stays with the item.
template <typename Node>
class MouseWatchingItem : public LayoutItem<Node> {
public:
    MouseWatchingItem() {
        this->setAcceptedMouseButtons(Qt::LeftButton);
        this->setFiltersChildMouseEvents(true);
    }

protected:
    virtual bool onMouse(const QMouseEvent& event) = 0;

    // Gives the mouse back when the item holds it (its `mouseUngrabEvent` follows).
    void letGoOfMouse() {
        if (this->window() != nullptr && this->window()->mouseGrabberItem() == this) {
            this->ungrabMouse();
        }
    }

    bool childMouseEventFilter(QQuickItem* /*item*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
                return onMouse(*static_cast<const QMouseEvent*>(event));
            default:
                return false;
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const bool taken = onMouse(*event);
        event->setAccepted(taken || event->button() == Qt::LeftButton);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        onMouse(*event);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        onMouse(*event);
        event->accept();
    }
};
