#pragma once

#include <QBasicTimer>
#include <QCursor>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <functional>

#include "items/layout_item.h"

// What the pointer does on a control, as controls report it. Unset callbacks are not listened
// for, so an item without any takes no pointer input and lets it through.
struct PointerCallbacks {
    std::function<void()> onTap;
    // Pointer position local to the item and in the window.
    std::function<void(QPointF local, QPointF scene)> onTapDown;
    std::function<void()> onLongPress;
    std::function<void(bool entered)> onHover;
    // Press and release (or cancel) of the primary button, for ink and pressed looks.
    std::function<void(bool pressed, QPointF local)> onPressChanged;
    // The pointing-hand cursor while over the item.
    bool clickCursor = false;
};

// A layout item that recognises taps, long presses and hovering with the primary button.
// A press that moves away beyond the slop, or is held past the long-press time when a
// long-press is listened for, is not a tap.
template <typename Node>
class PressableItem : public LayoutItem<Node> {
public:
    static constexpr int kLongPressMs = 500;
    static constexpr double kTouchSlop = 18;

    explicit PressableItem(QQuickItem* parent = nullptr) : LayoutItem<Node>(parent) {}

    void setPointerCallbacks(PointerCallbacks callbacks) {
        callbacks_ = std::move(callbacks);
        const bool presses = callbacks_.onTap || callbacks_.onTapDown || callbacks_.onLongPress;
        this->setAcceptedMouseButtons(presses ? Qt::LeftButton : Qt::NoButton);
        this->setAcceptHoverEvents(static_cast<bool>(callbacks_.onHover) || callbacks_.clickCursor);
        if (!callbacks_.onHover) {
            hovered_ = false;
        }
        if (callbacks_.clickCursor) {
            this->setCursor(Qt::PointingHandCursor);
        } else {
            this->unsetCursor();
        }
        if (!presses) {
            cancelPress();
        }
    }
    bool isPressed() const { return pressed_; }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = true;
        longPressed_ = false;
        pressAt_ = event->position();
        if (callbacks_.onPressChanged) {
            callbacks_.onPressChanged(true, pressAt_);
        }
        if (callbacks_.onLongPress) {
            longPress_.start(kLongPressMs, this);
        }
        if (callbacks_.onTapDown) {
            callbacks_.onTapDown(event->position(), event->scenePosition());
        }
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (pressed_ && QLineF(pressAt_, event->position()).length() > kTouchSlop) {
            cancelPress();
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool tap = pressed_ && !longPressed_ &&
                         this->contains(event->position());
        cancelPress();
        if (tap && callbacks_.onTap) {
            callbacks_.onTap();
        }
    }
    void mouseUngrabEvent() override { cancelPress(); }
    void hoverEnterEvent(QHoverEvent*) override {
        if (callbacks_.onHover && !hovered_) {
            hovered_ = true;
            callbacks_.onHover(true);
        }
    }
    void hoverLeaveEvent(QHoverEvent*) override {
        if (callbacks_.onHover && hovered_) {
            hovered_ = false;
            callbacks_.onHover(false);
        }
    }
    void timerEvent(QTimerEvent* event) override {
        if (event->timerId() != longPress_.timerId()) {
            LayoutItem<Node>::timerEvent(event);
            return;
        }
        longPress_.stop();
        longPressed_ = true;
        if (callbacks_.onLongPress) {
            callbacks_.onLongPress();
        }
    }

private:
    void cancelPress() {
        const bool wasPressed = pressed_;
        pressed_ = false;
        longPress_.stop();
        if (wasPressed && callbacks_.onPressChanged) {
            callbacks_.onPressChanged(false, pressAt_);
        }
    }

    PointerCallbacks callbacks_;
    QBasicTimer longPress_;
    QPointF pressAt_;
    bool pressed_ = false;
    bool longPressed_ = false;
    bool hovered_ = false;
};
