/*
 * Shows one page per child side by side and scrolls between them by a fractional position. Drags
 * are tracked through the press, drag and release helpers, fed from the item's own mouse events
 * and from those filtered from child controls. A drag jumps the position and reports it. On
 * release, the drag reports the page to settle on and leaves the settling to the caller.
 */
#include "controls/navigation/tab_pages_item.h"

#include <QMouseEvent>
#include <cmath>

namespace {

// How far a press moves before it is a drag of the pages.
constexpr double kDragSlop = 18;

}  // namespace

TabPagesItem::TabPagesItem()
    : position_(0.0, [this](const double&) { place(LayoutBox::size().width()); }) {
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Seeing the children's mouse events lets a drag start over a page's controls.
    setFiltersChildMouseEvents(true);
}

TabPagesItem::~TabPagesItem() = default;

void TabPagesItem::setPageCount(size_t count) {
    count_ = count;
    markNeedsLayout();
}

void TabPagesItem::setDragCallbacks(std::function<void(double)> onDrag,
                                    std::function<void(int)> onRelease) {
    onDrag_ = std::move(onDrag);
    onRelease_ = std::move(onRelease);
}

QSizeF TabPagesItem::performLayout(const BoxConstraints& constraints) {
    // The item fills a fully bounded box; otherwise it takes the smallest allowed size.
    const QSizeF box =
        constraints.biggest().width() < kUnbounded && constraints.biggest().height() < kUnbounded
            ? constraints.biggest()
            : constraints.smallest();
    for (LayoutBox* page : LayoutBox::children()) {
        page->layout(BoxConstraints::tight(box));
    }
    place(box.width());
    return box;
}

void TabPagesItem::place(double width) {
    const double position = position_.value();
    const std::vector<LayoutBox*>& pages = LayoutBox::children();
    for (size_t index = 0; index < pages.size(); ++index) {
        // Width 300 and position 1.5 put page 1 at -150 and page 2 at 150. Page 0 is at -450 and
        // hidden.
        pages[index]->setOffset({(double(index) - position) * width, 0});
        // Only the pages in view are drawn.
        if (auto* item = dynamic_cast<QQuickItem*>(pages[index])) {
            item->setVisible(std::abs(double(index) - position) < 1.0);
        }
    }
}

void TabPagesItem::pressAt(QPointF scene) {
    pressed_ = true;
    dragging_ = false;
    pressScene_ = scene;
    // The drag is measured from this point and position.
    pressPosition_ = position_.value();
}

bool TabPagesItem::dragTo(QPointF scene) {
    const QPointF moved = scene - pressScene_;
    if (!dragging_) {
        if (!pressed_ || std::abs(moved.x()) < kDragSlop ||
            std::abs(moved.x()) < std::abs(moved.y())) {
            return false;
        }
        dragging_ = true;
        // From here the pages own the pointer until release.
        grabMouse();
    }
    // The width is at least 1 to avoid dividing by zero. Dragging 150 left on a 300-wide item from
    // position 1 gives 1.5.
    const double width = std::max(1.0, LayoutBox::size().width());
    const double last = count_ > 0 ? double(count_ - 1) : 0;
    // The position stays between the first and last page.
    const double position = std::clamp(pressPosition_ - moved.x() / width, 0.0, last);
    position_.jumpTo(position);
    if (onDrag_) {
        onDrag_(position);
    }
    return true;
}

void TabPagesItem::release() {
    const bool wasDragging = dragging_;
    pressed_ = false;
    dragging_ = false;
    // A press that never became a drag reports nothing.
    if (!wasDragging) {
        return;
    }
    const double moved = position_.value() - pressPosition_;
    // The drag settles on the start page unless it moved at least kSwitchShare, and then one page
    // in the drag's direction.
    int index = int(std::lround(pressPosition_));
    if (std::abs(moved) >= kSwitchShare) {
        index += moved > 0 ? 1 : -1;
    }
    index = std::clamp(index, 0, count_ > 0 ? int(count_) - 1 : 0);
    if (onRelease_) {
        onRelease_(index);
    }
}

void TabPagesItem::mousePressEvent(QMouseEvent* event) {
    pressAt(event->scenePosition());
    // Accepting the press delivers the later moves and the release to this item.
    event->accept();
}

void TabPagesItem::mouseMoveEvent(QMouseEvent* event) {
    dragTo(event->scenePosition());
}

void TabPagesItem::mouseReleaseEvent(QMouseEvent*) {
    release();
}

void TabPagesItem::mouseUngrabEvent() {
    // Losing the grab ends the drag as a release would.
    release();
}

bool TabPagesItem::childMouseEventFilter(QQuickItem*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                pressAt(mouse->scenePosition());
            }
            // The press still reaches the child, so taps on controls work.
            return false;
        }
        case QEvent::MouseMove:
            // A drag along the pages takes the pointer from the control under it.
            return dragTo(static_cast<QMouseEvent*>(event)->scenePosition());
        case QEvent::MouseButtonRelease:
            if (dragging_) {
                release();
                // The child does not see the release that ends a drag, so it gets no click.
                return true;
            }
            pressed_ = false;
            return false;
        default:
            return false;
    }
}
