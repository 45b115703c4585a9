/*
 * Lays out one optional content item between paddings and recognises pointer gestures. A press
 * records its position and arms longPress_; moving past kTouchSlop or releasing outside cancels
 * it; a release either completes a double tap, starts doubleTap_ to wait for a second press, or
 * reports a tap. timerEvent fires the long press or the deferred tap. cancelPress resets the press
 * state for all of these paths.
 */
#include "controls/tables/data_cell_item.h"

#include <QLineF>
#include <QMouseEvent>
#include <algorithm>

#include "controls/core/event_data.h"

DataCellItem::DataCellItem() = default;

DataCellItem::~DataCellItem() {
    // The content belongs to its control's slot, which may outlive the cell.
    if (contentItem_ && contentItem_->parentItem() == this) {
        content_.item->setParentItem(nullptr);
    }
}

void DataCellItem::setContent(ItemNode content) {
    // Null content leaves the cell with no children.
    setItemChildren(ItemNode::of(this),
                    content ? std::vector<ItemNode>{content} : std::vector<ItemNode>{});
    content_ = content;
    contentItem_ = content.item;
}

void DataCellItem::setPadding(double start, double end) {
    updateSetting(start_, start);
    updateSetting(end_, end);
}

void DataCellItem::setAlignment(MainAxisAlignment alignment) {
    updateSetting(alignment_, alignment);
}

void DataCellItem::setGestures(DataCellGestures gestures) {
    gestures_ = std::move(gestures);
    // With no callbacks the cell takes no buttons, and any live press and pending deferred tap are
    // dropped so no stale callback fires.
    setAcceptedMouseButtons(gestures_.any() ? Qt::LeftButton : Qt::NoButton);
    if (!gestures_.any()) {
        cancelPress();
        doubleTap_.stop();
    }
}

QSizeF DataCellItem::performLayout(const BoxConstraints& constraints) {
    if (!content_) {
        // Without content the cell is as wide as its paddings and has zero height, within the
        // constraints.
        return constraints.constrain({horizontalPadding(), 0});
    }
    // Loosened so the content may be smaller than the cell; the max width loses the paddings,
    // floored at zero, so a max of 100 with paddings 16 and 16 leaves 68.
    BoxConstraints inner = constraints.loosen();
    if (inner.maxWidth != kUnbounded) {
        inner.maxWidth = std::max(0.0, inner.maxWidth - horizontalPadding());
    }
    const QSizeF content = content_.node->layout(inner);
    const QSizeF own =
        constraints.constrain({content.width() + horizontalPadding(), content.height()});
    // For a width of 200, paddings 16 and 16 and content 100, free is 68: End puts the content at
    // 84, Center at 50.
    const double free = std::max(0.0, own.width() - horizontalPadding() - content.width());
    double x = start_;
    if (alignment_ == MainAxisAlignment::End) {
        x += free;
    } else if (alignment_ == MainAxisAlignment::Center) {
        x += free / 2;
    }
    content_.node->setOffset({x, (own.height() - content.height()) / 2});
    return own;
}

double DataCellItem::computeMinIntrinsicWidth(double height) const {
    return horizontalPadding() + (content_ ? content_.node->minIntrinsicWidth(height) : 0);
}

double DataCellItem::computeMaxIntrinsicWidth(double height) const {
    return horizontalPadding() + (content_ ? content_.node->maxIntrinsicWidth(height) : 0);
}

double DataCellItem::computeMinIntrinsicHeight(double width) const {
    // The width left for the content is floored at zero when the paddings exceed it.
    return content_ ? content_.node->minIntrinsicHeight(std::max(0.0, width - horizontalPadding()))
                    : 0;
}

double DataCellItem::computeMaxIntrinsicHeight(double width) const {
    return content_ ? content_.node->maxIntrinsicHeight(std::max(0.0, width - horizontalPadding()))
                    : 0;
}

void DataCellItem::mousePressEvent(QMouseEvent* event) {
    event->accept();
    pressed_ = true;
    pressAt_ = event->position();
    // A press that arrives while the deferred tap is still waiting is the second press of a double
    // tap.
    secondPress_ = doubleTap_.isActive();
    doubleTap_.stop();
    if (gestures_.onTapDown) {
        gestures_.onTapDown(pointerKindName(*event), event->position(), event->scenePosition());
    }
    // A second press never arms the long press.
    if (gestures_.onLongPress && !secondPress_) {
        longPress_.start(kLongPressMs, this);
    }
}

void DataCellItem::mouseMoveEvent(QMouseEvent* event) {
    // A move of more than 18 from where the press started cancels it.
    if (pressed_ && QLineF(pressAt_, event->position()).length() > kTouchSlop) {
        cancelPress();
    }
}

void DataCellItem::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) {
        return;
    }
    if (!contains(event->position())) {
        cancelPress();
        return;
    }
    pressed_ = false;
    longPress_.stop();
    if (secondPress_ && gestures_.onDoubleTap) {
        secondPress_ = false;
        gestures_.onDoubleTap();
        return;
    }
    // When double taps are listened for, the single tap is reported from timerEvent once
    // doubleTap_ runs out without a second press.
    if (gestures_.onDoubleTap) {
        doubleTap_.start(kDoubleTapMs, this);  // the tap waits for a second one
        return;
    }
    if (gestures_.onTap) {
        gestures_.onTap();
    }
}

void DataCellItem::mouseUngrabEvent() {
    cancelPress();
}

void DataCellItem::timerEvent(QTimerEvent* event) {
    // The timer is stopped because it would repeat; cancelPress reports onTapCancel and clears
    // pressed_, so the later release returns early without a tap.
    if (event->timerId() == longPress_.timerId()) {
        longPress_.stop();
        cancelPress();
        if (gestures_.onLongPress) {
            gestures_.onLongPress();
        }
    } else if (event->timerId() == doubleTap_.timerId()) {
        doubleTap_.stop();
        if (gestures_.onTap) {
            gestures_.onTap();
        }
    } else {
        // Timers that are not this cell's go to the base class.
        LayoutItem<LayoutBox>::timerEvent(event);
    }
}

// onTapCancel is reported only when a press was live, so repeated calls, such as an ungrab after a
// release, report nothing.
void DataCellItem::cancelPress() {
    const bool wasPressed = pressed_;
    pressed_ = false;
    secondPress_ = false;
    longPress_.stop();
    if (wasPressed && gestures_.onTapCancel) {
        gestures_.onTapCancel();
    }
}
