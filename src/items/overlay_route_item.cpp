/*
 * Shows one overlay surface over the whole page, with a scrim drawn by this item itself. The
 * surface's item is reparented into holder_ and its node becomes this item's layout child; holder_
 * fills the page and is the part that the enter and exit motions fade, scale or slide, driven by
 * progress_, which also sets the scrim's alpha. Pointer input outside the surface is kept from the
 * page, and a scrim press let go off the surface counts as a tap. With dragToClose, a vertical
 * press on the surface or its children that passes the slop becomes a downward drag; on release it
 * either reports onDraggedAway or springs back through dragBack_.
 */
#include "items/overlay_route_item.h"

#include <private/qquickitem_p.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "painting/rounded_rect_geometry.h"

namespace {

// A dialog grows from this share of its size as it fades in.
constexpr double kEnterScale = 0.9;
// How far a press may move before it becomes a drag of the surface.
constexpr double kDragSlop = 8;
// A sheet let go beyond this share of its height, or faster than this downwards, closes.
constexpr double kCloseShare = 0.5;
// A release faster than this downwards closes the sheet; kDragBackDuration is the spring back when
// it does not close.
constexpr double kCloseVelocity = 700;  // pixels a second
constexpr std::chrono::milliseconds kDragBackDuration{200};

// The room a surface has in `page` less `insets`.
QSizeF within(QSizeF page, const EdgeInsets& insets) {
    // Clamped at zero, so insets larger than the page leave no room. Example: a 400×800 page with
    // 16 on every side gives 368×768.
    return {std::max(0.0, page.width() - insets.left - insets.right),
            std::max(0.0, page.height() - insets.top - insets.bottom)};
}

}  // namespace

// progress_ re-applies the motion on each change; dragBack_ feeds its value to setDrag, moving the
// sheet back.
OverlayRouteItem::OverlayRouteItem(OverlayRoute route)
    : route_(std::move(route)),
      progress_(0.0, [this](const double&) { applyMotion(); }),
      dragBack_(0.0, [this](const double& value) { setDrag(value); }) {
    setFlag(ItemHasContents);
    setFlag(ItemIsFocusScope);
    // The route is a Tab fence, so focus chains stay inside the surface.
    QQuickItemPrivate::get(this)->isTabFence = true;
    holder_.setParentItem(this);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    // Children are only watched when the route may be dragged closed.
    setFiltersChildMouseEvents(route_.dragToClose);
    dragBack_.animator().setDetails(
        ImplicitAnimationDetails{kDragBackDuration, QEasingCurve(QEasingCurve::OutCubic)});
}

OverlayRouteItem::~OverlayRouteItem() {
    releaseSurface();
}

// Either the item or the node may be null; each is adopted on its own.
void OverlayRouteItem::setSurface(ItemNode surface) {
    releaseSurface();
    surfaceItem_ = surface.item;
    surfaceNode_ = surface.node;
    if (surface.item != nullptr) {
        surface.item->setParentItem(&holder_);
    }
    if (surface.node != nullptr) {
        insertChild(surface.node);
    }
    markNeedsLayout();
}

void OverlayRouteItem::releaseSurface() {
    // Only undoes parenting that this route still holds.
    if (surfaceNode_ != nullptr && surfaceNode_->parent() == this) {
        removeChild(surfaceNode_);
    }
    if (surfaceItem_ && surfaceItem_->parentItem() == &holder_) {
        surfaceItem_->setParentItem(nullptr);
    }
    surfaceItem_.clear();
    surfaceNode_ = nullptr;
}

void OverlayRouteItem::enter() {
    progress_.animator().setDetails(
        ImplicitAnimationDetails{route_.enterDuration, QEasingCurve(QEasingCurve::OutCubic)});
    progress_.setTarget(1.0);
}

void OverlayRouteItem::exit(std::function<void()> onGone) {
    leaving_ = true;
    // Disabled, the route takes no more input during its exit, and leaving_ blocks new drags.
    setEnabled(false);
    // Deferred: the last frame of the motion runs inside the animator that the owner of this
    // item may then destroy.
    auto gone = [this, onGone = std::move(onGone)] { QTimer::singleShot(0, this, onGone); };
    progress_.animator().setDetails(
        ImplicitAnimationDetails{route_.exitDuration, QEasingCurve(QEasingCurve::InCubic)});
    progress_.animator().setOnEnd(gone);
    progress_.setTarget(0.0);
    // When setTarget started no motion, for example with progress already at 0, the callback would
    // never fire, so it runs here.
    if (!progress_.animator().isRunning()) {
        gone();
    }
}

QRectF OverlayRouteItem::surfaceRect() const {
    return surfaceNode_ == nullptr ? QRectF()
                                   : QRectF(surfaceNode_->offset(), surfaceNode_->size());
}

QSizeF OverlayRouteItem::performLayout(const BoxConstraints& constraints) {
    const QSizeF page = constraints.biggest();
    holder_.setSize(page);
    if (surfaceNode_ == nullptr) {
        return page;
    }
    // The surface may be any size up to the page less the insets; the motion is applied again
    // because the surface rect it depends on has changed.
    const QSizeF size = surfaceNode_->layout(BoxConstraints::loose(within(page, route_.insets)));
    surfaceNode_->setOffset(surfaceOffset(page, size));
    applyMotion();
    return page;
}

QPointF OverlayRouteItem::surfaceOffset(QSizeF page, QSizeF size) const {
    const std::optional<OverlayRoute::Anchor>& anchor = route_.anchor;
    // With no anchor, or an anchor item that is gone, the alignment places the surface inside the
    // inset area, shifted by the top-left insets.
    if (!anchor || !anchor->item) {
        const EdgeInsets& insets = route_.insets;
        return route_.alignment.offsetWithin(within(page, insets), size,
                                             TextDirection::LeftToRight) +
               QPointF(insets.left, insets.top);
    }
    // The anchor's bounds are mapped into this item's coordinates, which are the page's.
    const QRectF anchorRect = mapRectFromItem(anchor->item, anchor->item->boundingRect());
    return placeAnchored(page, anchorRect, size, anchor->side, anchor->offset, anchor->margin,
                         anchor->direction);
}

bool OverlayRouteItem::contains(const QPointF& point) const {
    // Pass-through items are checked before blocksOutside, so they receive input even on a
    // blocking route.
    if (!QQuickItem::contains(point)) {
        return false;
    }
    for (const QPointer<QQuickItem>& through : route_.passThrough) {
        if (through && through->contains(mapToItem(through, point))) {
            return false;
        }
    }
    return route_.blocksOutside || surfaceRect().contains(point);
}

void OverlayRouteItem::applyMotion() {
    const double shown = progress_.value();
    const QRectF surface = surfaceRect();
    switch (route_.motion) {
        case OverlayRoute::Motion::fadeScale:
            holder_.setOpacity(shown);
            holder_.setTransformOriginPoint(surface.center());
            // Example: at progress 0.5 the surface is half transparent and at 0.95 scale, about
            // its centre.
            holder_.setScale(kEnterScale + (1 - kEnterScale) * shown);
            break;
        case OverlayRoute::Motion::slideUp:
            // At progress 0 the surface's top sits on the bottom edge. Example: height 800 and top
            // 500 shift it 300 down at 0 and 150 at 0.5, plus any drag.
            holder_.setY((1 - shown) * std::max(0.0, height() - surface.top()) + drag_);
            break;
        case OverlayRoute::Motion::fade:
            holder_.setOpacity(shown);
            break;
    }
    // Repaints the scrim, whose alpha follows the progress.
    update();
}

QSGNode* OverlayRouteItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QColor color = route_.barrierColor;
    // Example: a barrier alpha of 0.5 at progress 0.4 draws at 0.2; at alpha 0 the node is deleted
    // and nothing is drawn.
    color.setAlphaF(route_.barrierColor.alphaF() * progress_.value());
    if (color.alpha() == 0) {
        delete old;
        return nullptr;
    }
    return colorRectNode(old, boundingRect(), color);
}

void OverlayRouteItem::mousePressEvent(QMouseEvent* event) {
    // Always accepted, so the page below never sees the press.
    event->accept();
    const bool onSurface = surfaceRect().contains(event->position());
    scrimPressed_ = !onSurface && event->button() == Qt::LeftButton;
    // A press on the surface's own background (nothing inside took it) may drag it too.
    if (onSurface && route_.dragToClose && !leaving_) {
        dragPressed_ = event->button() == Qt::LeftButton;
        pressScene_ = event->scenePosition();
    }
}

void OverlayRouteItem::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!dragging_) {
        startDragBeyondSlop(event->scenePosition(), event->timestamp());
        return;
    }
    // Event times, not the clock: events that queued up still give the pointer's speed.
    const double elapsed =
        std::max<qint64>(1, qint64(event->timestamp()) - qint64(lastMoveTime_)) / 1000.0;
    velocity_ = (event->scenePosition().y() - lastScene_.y()) / elapsed;
    lastScene_ = event->scenePosition();
    lastMoveTime_ = event->timestamp();
    // Measured from the press and clamped at 0, so the surface is never pulled above its place.
    setDrag(std::max(0.0, event->scenePosition().y() - pressScene_.y()));
}

bool OverlayRouteItem::startDragBeyondSlop(QPointF scene, quint64 time) {
    // Only vertical travel counts: with a slop of 8, a move of 8 does nothing and one of 9 starts
    // the drag.
    if (!dragPressed_ || dragging_ || std::abs(scene.y() - pressScene_.y()) <= kDragSlop) {
        return false;
    }
    dragging_ = true;
    // Stops any spring back, so a new drag does not fight it.
    dragBack_.animator().stop();
    lastScene_ = scene;
    lastMoveTime_ = time;
    velocity_ = 0;
    return true;
}

void OverlayRouteItem::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (dragging_) {
        endDrag();
        return;
    }
    // A tap needs both the press and the release off the surface.
    const bool tap = scrimPressed_ && !surfaceRect().contains(event->position());
    scrimPressed_ = false;
    if (tap && onScrimTap_) {
        onScrimTap_();
    }
}

void OverlayRouteItem::mouseUngrabEvent() {
    // A lost grab cancels the tap; a drag in progress is settled as if released.
    scrimPressed_ = false;
    if (dragging_) {
        endDrag();
    }
}

void OverlayRouteItem::wheelEvent(QWheelEvent* event) {
    // The page below does not scroll under a surface.
    event->accept();
}

void OverlayRouteItem::keyPressEvent(QKeyEvent* event) {
    // Tab that nothing inside took (the route itself has the focus, or the focused item does not
    // move focus on Tab) would otherwise reach the window's root, which starts the chain from
    // the page: it goes to the surface's first item instead.
    const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    const bool backward = event->key() == Qt::Key_Backtab ||
                          (event->key() == Qt::Key_Tab && event->modifiers() & Qt::ShiftModifier);
    if (plain && (backward || event->key() == Qt::Key_Tab)) {
        QQuickItemPrivate::focusNextPrev(this, !backward);
        event->accept();
        return;
    }
    event->ignore();
}

bool OverlayRouteItem::childMouseEventFilter(QQuickItem*, QEvent* event) {
    if (!route_.dragToClose || leaving_) {
        return false;
    }
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse == nullptr) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The press is only recorded, so the child still receives it.
            dragPressed_ = mouse->button() == Qt::LeftButton;
            pressScene_ = mouse->scenePosition();
            return false;
        case QEvent::MouseMove:
            if (startDragBeyondSlop(mouse->scenePosition(), mouse->timestamp())) {
                // The press becomes the surface's drag: the child under it lets go.
                grabMouse();
                return true;
            }
            return dragging_;
        case QEvent::MouseButtonRelease:
            dragPressed_ = false;
            // After a drag, the release is kept from the child so it does not act as a click.
            return dragging_;
        default:
            return false;
    }
}

void OverlayRouteItem::setDrag(double drag) {
    drag_ = drag;
    applyMotion();
}

void OverlayRouteItem::endDrag() {
    dragging_ = false;
    dragPressed_ = false;
    const double height = surfaceRect().height();
    // Example with a 400-high surface: a drag of 201 closes it, as does a drag of 100 let go at
    // 800 px/s; a surface of height 0 never closes.
    if (height > 0 && (drag_ > height * kCloseShare || velocity_ > kCloseVelocity)) {
        if (onDraggedAway_) {
            onDraggedAway_();
        }
        return;
    }
    // The spring starts from where the drag stopped and each of its frames moves the surface
    // through setDrag.
    dragBack_.jumpTo(drag_);
    dragBack_.setTarget(0.0);
}
