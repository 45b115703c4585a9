/*
 * Shows and hides a tooltip bubble for the item that the layer wraps. While in a window, the layer
 * filters that window's events. Pointer moves mark it hovered when the point falls inside it,
 * which arms the wait timer. Leaving arms the exit timer when a bubble is shown. timerEvent then
 * shows or hides the bubble. The bubble is owned here and parented to the window's content item,
 * and hide destroys it. Each arm follows stopTimers, so at most one of the two timers runs.
 */
#include "controls/wrappers/tooltip_layer.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTimerEvent>
#include <chrono>

TooltipLayer::TooltipLayer() = default;

TooltipLayer::~TooltipLayer() {
    // Watching no window removes the event filter and destroys any bubble before the layer goes.
    watch(nullptr);
}

void TooltipLayer::setTooltip(const TooltipLook& look, const TooltipTiming& timing) {
    // The timing is stored even when the look is unchanged; only a new look re-measures and moves
    // a bubble that is already shown.
    timing_ = timing;
    if (look == look_) {
        return;
    }
    look_ = look;
    if (bubble_) {
        show();
    }
}

void TooltipLayer::itemChange(ItemChange change, const ItemChangeData& value) {
    ProxyItem::itemChange(change, value);
    // A scene change carries the new window, or null when the item leaves its window.
    if (change == ItemSceneChange) {
        watch(value.window);
    }
}

void TooltipLayer::watch(QQuickWindow* window) {
    if (watched_ == window) {
        return;
    }
    if (watched_ != nullptr) {
        watched_->removeEventFilter(this);
        setHovered(false);
        hide();
    }
    watched_ = window;
    if (watched_ != nullptr) {
        watched_->installEventFilter(this);
    }
}

bool TooltipLayer::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::HoverMove: {
            const QPointF scene = static_cast<QSinglePointEvent*>(event)->scenePosition();
            // A hidden layer never counts as hovered. The scene point is mapped into the layer's
            // own coordinates before the hit test.
            setHovered(isVisible() && contains(mapFromScene(scene)));
            break;
        }
        case QEvent::Leave:
            setHovered(false);
            break;
        case QEvent::MouseButtonPress:
            // After a dismissing press, hovered_ stays true, so later moves over the item do not
            // re-arm the wait. The bubble returns only after the pointer leaves and comes back.
            if (timing_.tapToDismiss) {
                stopTimers();
                hide();
            }
            break;
        default:
            break;
    }
    return false;  // the window delivers every event as usual
}

void TooltipLayer::setHovered(bool hovered) {
    // Only a change restarts the timers, so repeated moves over the item do not postpone the wait.
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    stopTimers();
    if (hovered) {
        arm(waitTimer_, timing_.wait);
    } else if (bubble_) {
        arm(exitTimer_, timing_.exit);
    }
}

void TooltipLayer::arm(int& id, Duration after) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(after);
    // A negative duration is clamped to zero before the timer starts.
    id = QObject::startTimer(std::max<std::chrono::milliseconds>(ms, std::chrono::milliseconds(0)));
}

void TooltipLayer::stopTimers() {
    for (int* id : {&waitTimer_, &exitTimer_}) {
        // An id of 0 means the timer is not running.
        if (*id != 0) {
            killTimer(*id);
            *id = 0;
        }
    }
}

void TooltipLayer::timerEvent(QTimerEvent* event) {
    // Which timer fired is read before stopTimers sets both ids to 0.
    const bool wait = event->timerId() == waitTimer_;
    stopTimers();
    if (wait) {
        show();
    } else {
        hide();
    }
}

void TooltipLayer::show() {
    QQuickWindow* shown = window();
    if (shown == nullptr || look_.message.isEmpty()) {
        return;
    }
    if (!bubble_) {
        bubble_ = std::make_unique<TooltipBubble>(shown->contentItem());
    }
    const QSizeF windowSize = shown->size();
    const EdgeInsets& margin = timing_.margin;
    // The bubble wraps its message to the window's width less the left and right margins.
    bubble_->setLook(look_, windowSize.width() - margin.left - margin.right);
    const QRectF target(mapToScene(QPointF(0, 0)), QQuickItem::size());
    bubble_->setPosition(tooltipPosition(target, bubble_->size(), windowSize,
                                         timing_.verticalOffset, timing_.preferBelow, margin));
}

void TooltipLayer::hide() {
    bubble_.reset();
}
