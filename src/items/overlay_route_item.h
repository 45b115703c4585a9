#pragma once

#include <functional>
#include <memory>

#include "animation/implicit_animator.h"
#include "items/overlay_stack.h"

// One surface on the overlay stack, over the whole page: the scrim, the surface placed as its
// route says, and the surface's motion in and out. It takes every pointer event that reaches
// it, so nothing below reacts while it shows; a tap on the scrim is reported.
//
// It is a focus scope and a Tab fence: Tab and Backtab cycle through the surface only.
class OverlayRouteItem final : public LayoutItem<LayoutBox> {
public:
    explicit OverlayRouteItem(OverlayRoute route);
    ~OverlayRouteItem() override;

    const OverlayRoute& route() const { return route_; }
    void setSurface(ItemNode surface);
    // Lets go of the surface's item, which its owner keeps.
    void releaseSurface();

    // Starts the enter motion; `onShown` runs when it ends.
    void enter();
    // Starts the exit motion; `onGone` runs, from the event loop, once it has ended.
    void exit(std::function<void()> onGone);
    bool isLeaving() const { return leaving_; }
    // 0 gone, 1 shown.
    double progress() const { return progress_.value(); }

    void setOnScrimTap(std::function<void()> onTap) { onScrimTap_ = std::move(onTap); }
    // A drag that let go of the surface far or fast enough downwards.
    void setOnDraggedAway(std::function<void()> onAway) { onDraggedAway_ = std::move(onAway); }

    // Where pointer input lands on this route: everywhere, or on its surface alone when the
    // route lets input outside it through, and never on its pass-through items.
    bool contains(const QPointF& point) const override;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override { event->accept(); }
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

private:
    QRectF surfaceRect() const;
    QPointF surfaceOffset(QSizeF page, QSizeF size) const;
    void applyMotion();
    // Starts the surface's drag once a press on it has moved beyond the slop; whether it did.
    bool startDragBeyondSlop(QPointF scene, quint64 time);
    void setDrag(double drag);
    void endDrag();

    OverlayRoute route_;
    QQuickItem holder_;
    QPointer<QQuickItem> surfaceItem_;
    LayoutBox* surfaceNode_ = nullptr;
    AnimatedValue<double> progress_;
    AnimatedValue<double> dragBack_;
    bool leaving_ = false;
    std::function<void()> onScrimTap_;
    std::function<void()> onDraggedAway_;

    // A press on the scrim, until it is let go.
    bool scrimPressed_ = false;
    // The surface's drag: where the press was, how far it went, how fast it last moved.
    bool dragPressed_ = false;
    bool dragging_ = false;
    QPointF pressScene_;
    double drag_ = 0;
    double velocity_ = 0;
    QPointF lastScene_;
    quint64 lastMoveTime_ = 0;
};
