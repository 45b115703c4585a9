/*
 * Wraps one content node and opens a context menu through `onOpen_`, either on a right press or on
 * a left press held for the long-press time without moving past the slop. Its own mouse events and
 * those filtered from its children all go through `track`, which is the only place a press is
 * armed or cancelled. `lendContent` detaches the content and records its size, and layout and
 * intrinsics report that size until `takeContentBack` reattaches it.
 */
#include "controls/menus/context_menu_anchor_item.h"

#include <QLineF>
#include <QMouseEvent>
#include <QTimerEvent>

namespace {

constexpr int kLongPressMs = 500;
constexpr double kTouchSlop = 18;

}  // namespace

ContextMenuAnchorItem::ContextMenuAnchorItem() {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setFiltersChildMouseEvents(true);
}

ContextMenuAnchorItem::~ContextMenuAnchorItem() = default;

void ContextMenuAnchorItem::setContent(ItemNode content) {
    content_ = content;
    // While the content is lent it only records the new content; it is attached when it comes
    // back.
    if (!lent_) {
        setItemChildren(ItemNode::of(this),
                        content ? std::vector<ItemNode>{content} : std::vector<ItemNode>{});
    }
    markNeedsLayout();
}

ItemNode ContextMenuAnchorItem::lendContent() {
    if (!lent_ && content_) {
        // The size is recorded before the child is removed, so layout can keep reporting it. A
        // second lend does not record it again.
        lentSize_ = LayoutBox::size();
        lent_ = true;
        setItemChildren(ItemNode::of(this), {});
    }
    return content_;
}

void ContextMenuAnchorItem::takeContentBack() {
    if (!lent_) {
        return;
    }
    // lent_ is cleared first so that `setContent` attaches the content again.
    lent_ = false;
    setContent(content_);
}

QSizeF ContextMenuAnchorItem::performLayout(const BoxConstraints& constraints) {
    if (lent_) {
        // While lent, the recorded size holds the content's place, constrained to the new limits.
        return constraints.constrain(lentSize_);
    }
    if (!content_) {
        return constraints.smallest();
    }
    const QSizeF size = content_.node->layout(constraints);
    content_.node->setOffset({0, 0});
    return size;
}

double ContextMenuAnchorItem::computeMinIntrinsicWidth(double height) const {
    return lent_ ? lentSize_.width() : content_ ? content_.node->minIntrinsicWidth(height) : 0;
}

double ContextMenuAnchorItem::computeMaxIntrinsicWidth(double height) const {
    return lent_ ? lentSize_.width() : content_ ? content_.node->maxIntrinsicWidth(height) : 0;
}

double ContextMenuAnchorItem::computeMinIntrinsicHeight(double width) const {
    return lent_ ? lentSize_.height() : content_ ? content_.node->minIntrinsicHeight(width) : 0;
}

double ContextMenuAnchorItem::computeMaxIntrinsicHeight(double width) const {
    return lent_ ? lentSize_.height() : content_ ? content_.node->maxIntrinsicHeight(width) : 0;
}

bool ContextMenuAnchorItem::track(QEvent::Type type, Qt::MouseButton button, QPointF scene) {
    switch (type) {
        case QEvent::MouseButtonPress:
            // A right press opens the menu at once and returns true; from the child filter this
            // consumes the child's event.
            if (button == Qt::RightButton) {
                open();
                return true;
            }
            pressed_ = button == Qt::LeftButton;
            pressScene_ = scene;
            // The long-press timer is armed only when there is a menu to open.
            if (pressed_ && onOpen_) {
                longPress_.start(kLongPressMs, this);
            }
            return false;
        case QEvent::MouseMove:
            // Moving more than 18 from the press point cancels: a press that drifts 20 while
            // scrolling never opens the menu.
            if (pressed_ && QLineF(pressScene_, scene).length() > kTouchSlop) {
                pressed_ = false;
                longPress_.stop();
            }
            return false;
        case QEvent::MouseButtonRelease:
            pressed_ = false;
            longPress_.stop();
            return false;
        default:
            return false;
    }
}

void ContextMenuAnchorItem::mousePressEvent(QMouseEvent* event) {
    track(event->type(), event->button(), event->scenePosition());
    // Accepting the press makes this item receive the move and release that follow it.
    event->accept();
}

void ContextMenuAnchorItem::mouseMoveEvent(QMouseEvent* event) {
    track(event->type(), event->button(), event->scenePosition());
}

void ContextMenuAnchorItem::mouseReleaseEvent(QMouseEvent* event) {
    track(event->type(), event->button(), event->scenePosition());
}

void ContextMenuAnchorItem::mouseUngrabEvent() {
    // Another item took the grab, so a pending long press is dropped.
    pressed_ = false;
    longPress_.stop();
}

bool ContextMenuAnchorItem::childMouseEventFilter(QQuickItem*, QEvent* event) {
    // Non-mouse events pass through; only a right press is consumed, so children keep their left
    // presses.
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    return mouse != nullptr && track(event->type(), mouse->button(), mouse->scenePosition());
}

void ContextMenuAnchorItem::timerEvent(QTimerEvent* event) {
    if (event->timerId() != longPress_.timerId()) {
        // Timers other than the long press belong to the base class.
        LayoutItem<LayoutBox>::timerEvent(event);
        return;
    }
    longPress_.stop();
    if (pressed_) {
        pressed_ = false;
        // The control under the press lets go of it: the press became the menu's.
        grabMouse();
        ungrabMouse();
        open();
    }
}

void ContextMenuAnchorItem::open() {
    // No menu opens while the content is already lent.
    if (onOpen_ && !lent_) {
        onOpen_();
    }
}
