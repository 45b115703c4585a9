/*
 * Draws and drives the scroll bar of a view that follows a ScrollPosition through a subscription.
 * Its notifications, a hover over the strip, a drag and a track click call wake, which shows the
 * bar and restarts the idle timer. When that timer runs out, updateFade hides the bar unless
 * something keeps it shown. Track and thumb rectangles come from the position's viewport,
 * maxExtent and pixels, and are turned into two mesh nodes in updatePaintNode. Dragging the thumb
 * calls beginUserDrag, userDragTo and endUserDrag on the position in that order. showScrollbar and
 * fitScrollbar are how a view makes, drops and sizes its bar.
 */
#include "items/scrollbar_item.h"

#include <QQuickWindow>
#include <QSGNode>
#include <algorithm>

#include "items/scroll_input.h"
#include "items/scroll_position.h"
#include "painting/rounded_rect_geometry.h"

namespace {

// A click on the track pages by this share of the viewport, as quickly as a key press.
constexpr int kPageMs = 100;

// Scales the alpha, so a thumb at alpha 0.8 drawn at fade 0.5 gets alpha 0.4.
QColor faded(QColor color, double fade) {
    color.setAlphaF(float(color.alphaF() * fade));
    return color;
}

}  // namespace

ScrollbarItem::ScrollbarItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    // Over the content it scrolls.
    setZ(1);
    // Each wake restarts this one-shot timer; the bar starts fading only once kTimeToFadeMs pass
    // with no new wake.
    idle_.setSingleShot(true);
    idle_.setInterval(kTimeToFadeMs);
    QObject::connect(&idle_, &QTimer::timeout, this, [this] { updateFade(); });
}

ScrollbarItem::~ScrollbarItem() {
    // Leaves the position it follows before the item goes.
    setPosition(nullptr);
}

void ScrollbarItem::setLook(const ScrollbarLook& look) {
    if (look == look_) {
        return;
    }
    look_ = look;
    // A bar with no accepted button lets clicks through to the content.
    setAcceptedMouseButtons(look_.interactive ? Qt::LeftButton : Qt::NoButton);
    // thumbAlwaysShown may have changed, which decides whether the bar stays shown.
    updateFade();
    update();
}

void ScrollbarItem::setAxis(Axis axis, bool rightToLeft) {
    if (axis == axis_ && rightToLeft == rightToLeft_) {
        return;
    }
    axis_ = axis;
    rightToLeft_ = rightToLeft;
    update();
}

void ScrollbarItem::setPosition(ScrollPosition* position) {
    if (subscription_.follow(position)) {
        update();
    }
}

void ScrollbarItem::positionNotified(const ScrollNotification& notification) {
    // Only update and start notifications show the bar; other kinds only repaint it.
    if (notification.kind == ScrollNotificationKind::update ||
        notification.kind == ScrollNotificationKind::start) {
        wake();
    }
    update();
}

bool ScrollbarItem::scrollable() const {
    // With no position, nothing to scroll or zero thickness, the rectangles are empty and contains
    // is false.
    return scrollPosition() != nullptr && scrollPosition()->maxExtent() > 0 && look_.thickness > 0;
}

double ScrollbarItem::along(QPointF point) const {
    return axis_ == Axis::Vertical ? point.y() : point.x();
}

double ScrollbarItem::trackLength() const {
    const double length = axis_ == Axis::Vertical ? height() : width();
    return std::max(0.0, length - 2 * look_.mainAxisMargin);
}

// For example, a viewport of 400 with maxExtent 800 gives a share of 1/3; on a 400 track the thumb
// is 133.3 long. It is never shorter than minThumbLength and never longer than the track.
double ScrollbarItem::thumbLength() const {
    const double track = trackLength();
    const double content = scrollPosition()->viewport() + scrollPosition()->maxExtent();
    const double share = content > 0 ? scrollPosition()->viewport() / content : 1.0;
    return std::min(track, std::max(look_.minThumbLength, track * share));
}

QRectF ScrollbarItem::strip() const {
    // The band is thickness plus both cross margins wide, on the end edge: the bottom when
    // horizontal, the right edge when vertical, the left edge when vertical right-to-left.
    const double across = look_.thickness + 2 * look_.crossAxisMargin;
    if (axis_ == Axis::Horizontal) {
        return {0, height() - across, width(), across};
    }
    return {rightToLeft_ ? 0 : width() - across, 0, across, height()};
}

QRectF ScrollbarItem::trackRect() const {
    if (!scrollable()) {
        return {};
    }
    const QRectF band = strip();
    if (axis_ == Axis::Horizontal) {
        return {look_.mainAxisMargin, band.y() + look_.crossAxisMargin, trackLength(),
                look_.thickness};
    }
    return {band.x() + look_.crossAxisMargin, look_.mainAxisMargin, look_.thickness, trackLength()};
}

QRectF ScrollbarItem::thumbRect() const {
    if (!scrollable()) {
        return {};
    }
    const double length = thumbLength();
    // scrollable guarantees maxExtent > 0 here. For example, offset 400 of 800 puts the thumb
    // halfway along its 266.7 of free travel.
    double share = scrollPosition()->pixels() / scrollPosition()->maxExtent();
    if (reversed()) {
        share = 1 - share;
    }
    const double start = look_.mainAxisMargin + (trackLength() - length) * share;
    const QRectF track = trackRect();
    if (axis_ == Axis::Horizontal) {
        return {start, track.y(), length, track.height()};
    }
    return {track.x(), start, track.width(), length};
}

QColor ScrollbarItem::thumbColor() const {
    if (dragging_) {
        return look_.thumbDragged;
    }
    return hovered_ ? look_.thumbHovered : look_.thumb;
}

bool ScrollbarItem::contains(const QPointF& point) const {
    // A faded-out bar lets the pointer reach the content, and the bar never takes input outside
    // its strip.
    return scrollable() && fade_ > 0 && strip().contains(point);
}

QSGNode* ScrollbarItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QRectF thumb = thumbRect();
    // With nothing to draw, the node is removed and will be built again later.
    if (thumb.isEmpty() || fade_ <= 0) {
        delete old;
        return nullptr;
    }
    QSGNode* root = old != nullptr ? old : new QSGNode;
    // First child is the track, last is the thumb; both stay in the tree and a hidden track is
    // drawn transparent.
    if (root->childCount() == 0) {
        root->appendChildNode(newSolidBoxNode());
        root->appendChildNode(newSolidBoxNode());
    }
    const double ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    const bool track = look_.trackShown && (hovered_ || dragging_ || look_.thumbAlwaysShown);
    const BorderSide trackSide{faded(track ? look_.trackBorder : Qt::transparent, fade_), 1.0};
    setSolidBoxMesh(
        *static_cast<QSGGeometryNode*>(root->firstChild()),
        {{trackRect(), {}},
         faded(track ? look_.track : Qt::transparent, fade_),
         track && look_.trackBorder.alpha() > 0 ? std::optional(trackSide) : std::nullopt,
         1.0 / ratio,
         ratio});
    // The corner radius is capped at half the thumb's shorter side, so the corners never overlap.
    const double radius = std::min(look_.radius, std::min(thumb.width(), thumb.height()) / 2);
    setSolidBoxMesh(*static_cast<QSGGeometryNode*>(root->lastChild()),
                    {{thumb, {radius, radius, radius, radius}},
                     faded(thumbColor(), fade_),
                     std::nullopt,
                     1.0 / ratio,
                     ratio});
    return root;
}

void ScrollbarItem::mousePressEvent(QMouseEvent* event) {
    if (!scrollable() || !look_.interactive) {
        event->ignore();
        return;
    }
    const QRectF thumb = thumbRect();
    const double at = along(event->position());
    const double thumbStart = along(thumb.topLeft());
    const double thumbEnd = thumbStart + thumbLength();
    if (at >= thumbStart && at <= thumbEnd) {
        dragging_ = true;
        dragStartAlong_ = at;
        dragStartPixels_ = scrollPosition()->pixels();
        scrollPosition()->beginUserDrag();
    } else {
        const double page = scrollPosition()->viewport() * ScrollInput::kPageShare;
        // A click before the thumb pages towards the start, except in right-to-left, where that
        // side holds larger offsets.
        const bool towardsStart = (at < thumbStart) != reversed();
        ImplicitAnimationDetails animation{std::chrono::milliseconds(kPageMs),
                                           QEasingCurve(QEasingCurve::InOutQuad)};
        scrollPosition()->userAnimateTo(scrollPosition()->pixels() + (towardsStart ? -page : page),
                                        animation);
    }
    wake();
    update();
    event->accept();
}

void ScrollbarItem::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || scrollPosition() == nullptr) {
        return;
    }
    const double room = trackLength() - thumbLength();
    // Without free travel the drag cannot be converted to an offset, and the division below would
    // be by zero.
    if (room <= 0) {
        return;
    }
    const double dragged = along(event->position()) - dragStartAlong_;
    const double moved = reversed() ? -dragged : dragged;
    // Each pixel of drag moves the offset by maxExtent/room; with room 266.7 and maxExtent 800
    // that is 3.
    scrollPosition()->userDragTo(dragStartPixels_ + moved * scrollPosition()->maxExtent() / room);
}

void ScrollbarItem::mouseReleaseEvent(QMouseEvent*) {
    // A release ends the drag through the same path as a lost grab.
    mouseUngrabEvent();
}

// Runs on a lost grab too, so every beginUserDrag gets its endUserDrag.
void ScrollbarItem::mouseUngrabEvent() {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    if (scrollPosition() != nullptr) {
        scrollPosition()->endUserDrag();
    }
    // A new wake starts the idle time once the drag ends.
    wake();
    update();
}

void ScrollbarItem::hoverEnterEvent(QHoverEvent* event) {
    // The item covers the whole view, so hover counts only inside the strip.
    setHovered(contains(event->position()));
}

void ScrollbarItem::hoverMoveEvent(QHoverEvent* event) {
    setHovered(contains(event->position()));
}

void ScrollbarItem::hoverLeaveEvent(QHoverEvent*) {
    setHovered(false);
}

void ScrollbarItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // All rectangles depend on the size, so the bar is redrawn.
    update();
}

void ScrollbarItem::setHovered(bool hovered) {
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    wake();
    update();
}

void ScrollbarItem::wake() {
    idle_.start();
    fadeTo(1.0);
}

void ScrollbarItem::updateFade() {
    // When the idle timer has run out, the bar fades unless it is always shown, hovered or
    // dragged.
    const bool kept = look_.thumbAlwaysShown || hovered_ || dragging_ || idle_.isActive();
    fadeTo(kept ? 1.0 : 0.0);
}

void ScrollbarItem::fadeTo(double target) {
    // Repeated wakes with the same target leave a running fade alone.
    if (target == fadeTarget_) {
        return;
    }
    fadeTarget_ = target;
    // Starts from the present fade, so a reversal halfway through carries on from where it is.
    fadeFrom_ = fade_;
    // An always-shown thumb is there at once; the others fade in and out.
    const bool animate = !look_.thumbAlwaysShown;
    fadeAnimator_.setDetails(
        animate ? std::optional(ImplicitAnimationDetails{std::chrono::milliseconds(kFadeMs)})
                : std::nullopt);
    const bool running = fadeAnimator_.run([this](double progress) {
        fade_ = fadeFrom_ + (fadeTarget_ - fadeFrom_) * progress;
        update();
    });
    // When the animator does not run, the fade jumps straight to the target.
    if (!running) {
        fade_ = target;
        update();
    }
}

void showScrollbar(std::unique_ptr<ScrollbarItem>& bar, QQuickItem* view, ScrollPosition* position,
                   Axis axis, bool rightToLeft, const std::optional<ScrollbarLook>& look) {
    // No look means no bar; resetting the pointer deletes any existing one.
    if (!look) {
        bar.reset();
        return;
    }
    if (!bar) {
        // A new bar is sized to the view at once, before the view's next applyGeometry calls
        // fitScrollbar. Later position changes reach it through the view's setPosition.
        bar = std::make_unique<ScrollbarItem>(view);
        bar->setPosition(position);
        bar->setSize(view->size());
    }
    bar->setAxis(axis, rightToLeft);
    bar->setLook(*look);
}

void fitScrollbar(ScrollbarItem* bar, QSizeF size) {
    // A view without a bar passes null.
    if (bar != nullptr) {
        bar->setSize(size);
        bar->update();
    }
}
