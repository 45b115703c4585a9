/*
 * Implements a drag grip that turns mouse events into its three callbacks, and a row that lays
 * that grip over a content node. DragHandleItem starts a drag only when the pressed callback
 * accepts the scene position, then forwards moves while dragging_ is set. A release and a lost
 * grab both end through finish, which restores the cursor and calls released once.
 * DragHandleRowItem owns its handle and lists it after the content so it is stacked on top. It
 * takes its size from the content and places the grip kHandleInset from the trailing edge,
 * centered across.
 */
#include "items/drag_handle_item.h"

#include <QMouseEvent>
#include <algorithm>

namespace {

// The handle's distance from the item's trailing edge.
constexpr double kHandleInset = 8;

}  // namespace

DragHandleItem::DragHandleItem(QQuickItem* parent) : IconItem(parent) {
    // Only the left button starts a drag; other buttons never reach mousePressEvent.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setCursor(shape_);
}

void DragHandleItem::setCursorShape(Qt::CursorShape shape) {
    shape_ = shape;
    // During a drag the grabbing cursor stays; the new shape takes effect when finish restores
    // shape_.
    if (!dragging_) {
        setCursor(shape);
    }
}

void DragHandleItem::mousePressEvent(QMouseEvent* event) {
    // With no callback, or a refused press, the event is ignored so that it can pass to the items
    // below.
    if (!callbacks_.pressed || !callbacks_.pressed(event->scenePosition())) {
        event->ignore();
        return;
    }
    dragging_ = true;
    // The open hand turns into a closed hand while held; any other shape stays as it is.
    setCursor(shape_ == Qt::OpenHandCursor ? Qt::ClosedHandCursor : shape_);
    event->accept();
}

void DragHandleItem::mouseMoveEvent(QMouseEvent* event) {
    // Moves that arrive while no drag is active are dropped.
    if (dragging_ && callbacks_.moved) {
        callbacks_.moved(event->scenePosition());
    }
}

void DragHandleItem::mouseReleaseEvent(QMouseEvent*) {
    finish();
}

void DragHandleItem::mouseUngrabEvent() {
    // Another item took the mouse: the item is put down where it would land.
    finish();
}

void DragHandleItem::finish() {
    // This guard means that a release after a refused press, or an ungrab after a release, never
    // calls released a second time.
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    setCursor(shape_);
    if (callbacks_.released) {
        callbacks_.released();
    }
}

DragHandleRowItem::DragHandleRowItem(QQuickItem* parent)
    : LayoutItem<LayoutBox>(parent), handle_(std::make_unique<DragHandleItem>()) {
    handle_->setGlyph(parseIcon(QStringLiteral("drag_handle")));
    updateChildren();
}

DragHandleRowItem::~DragHandleRowItem() {
    // The content belongs to its control's slot, which may outlive this row.
    setItemChildren(ItemNode::of(this), {});
}

void DragHandleRowItem::setContent(ItemNode content) {
    if (content == content_) {
        return;
    }
    content_ = content;
    updateChildren();
    markNeedsLayout();
}

void DragHandleRowItem::setAxis(Axis axis, bool rightToLeft) {
    if (axis != axis_ || rightToLeft != rightToLeft_) {
        axis_ = axis;
        rightToLeft_ = rightToLeft;
        markNeedsLayout();
    }
}

void DragHandleRowItem::updateChildren() {
    std::vector<ItemNode> children;
    if (content_) {
        children.push_back(content_);
    }
    // Over the content, so the handle takes presses first.
    children.push_back(ItemNode::of(handle_.get()));
    setItemChildren(ItemNode::of(this), children);
}

QSizeF DragHandleRowItem::performLayout(const BoxConstraints& constraints) {
    // With no content the row takes the smallest size the constraints allow.
    const QSizeF size =
        content_ ? content_.node->layout(constraints) : constraints.constrain(QSizeF(0, 0));
    if (content_) {
        content_.node->setOffset({0, 0});
    }
    // Loose constraints let the grip be smaller than the row, but never larger.
    const QSizeF grip = handle_->layout(BoxConstraints::loose(size));
    if (axis_ == Axis::Vertical) {
        // Along a vertical list the grip sits at the right edge (the left in right-to-left),
        // centered vertically. Example: in a 300×56 row a 24 px grip goes to x = 300 - 8 - 24 =
        // 268, y = 16. max(0) keeps a narrow row from pushing it off the left.
        const double x = rightToLeft_ ? kHandleInset : size.width() - kHandleInset - grip.width();
        handle_->setOffset({std::max(0.0, x), (size.height() - grip.height()) / 2});
    } else {
        // Along a horizontal list the grip is centered across and sits kHandleInset above the
        // bottom.
        handle_->setOffset({(size.width() - grip.width()) / 2,
                            std::max(0.0, size.height() - kHandleInset - grip.height())});
    }
    return size;
}
