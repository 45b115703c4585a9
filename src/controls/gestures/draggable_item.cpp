/*
 * Turns a press and move on the source content into a drag. onMouse records the press point, and
 * pastSlop decides when a move counts as a drag. startDrag then puts the feedback box on the
 * window's drag layer and grabs the mouse. Each later move goes through dragTo, which places the
 * feedback and tells the drop target under the pointer of its entry, moves and leaving. A release
 * calls drop; an ungrab, a vanished target or destruction calls endDrag. These calls share the
 * press point, the grab offset, the current target and its acceptance, and dragging_ gates every
 * step after startDrag.
 */
#include "controls/gestures/draggable_item.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTimer>
#include <cmath>

#include "controls/gestures/drag_feedback_layer.h"

// Only the source gets this item as its parent here; the feedback has a parent only while a drag
// is on, when startDrag puts it on the layer and endDrag takes it off again.
DraggableItem::DraggableItem()
    : source_(std::make_unique<LayoutItem<ConstrainedBox>>()),
      feedback_(std::make_unique<LayoutItem<ConstrainedBox>>()) {
    source_->setParentItem(this);
    source_->setCursor(Qt::OpenHandCursor);
    feedback_->setCursor(Qt::ClosedHandCursor);
    insertChild(source_.get());
    insertChild(feedback_.get());
}

DraggableItem::~DraggableItem() {
    // The control that listens may be going too.
    callbacks_.onDragging = nullptr;
    // With onDragging already cleared, endDrag returns before calling the owner back, but the
    // target still hears leave or passBy so its counts drop again.
    if (dragging_) {
        endDrag(true);
    }
    // The feedback's item may sit on the window's layer: it goes with this item, not the layer.
    feedback_->setParentItem(nullptr);
}

// No check of a drag in progress: dragTo and drop read settings_.data on each call, so new
// settings apply from the next event.
void DraggableItem::setSettings(DragSettings settings, DraggableCallbacks callbacks) {
    settings_ = std::move(settings);
    callbacks_ = std::move(callbacks);
}

ItemNode DraggableItem::sourceBox() const {
    return ItemNode::of(source_.get());
}

ItemNode DraggableItem::feedbackBox() const {
    return ItemNode::of(feedback_.get());
}

void DraggableItem::setFeedbackOpacity(double opacity) {
    feedback_->setOpacity(opacity);
}

// The item's own size is the source's alone. The feedback is laid out loosely within the window's
// size, or within the source's size while there is no window, so it may be smaller than the window
// but not larger.
QSizeF DraggableItem::performLayout(const BoxConstraints& constraints) {
    const QSizeF size = source_->layout(constraints);
    source_->setOffset({0, 0});
    // The feedback takes its own size, within the window.
    const QSizeF room = window() != nullptr ? QSizeF(window()->size()) : size;
    feedback_->layout(BoxConstraints::loose(room));
    // Does nothing unless a drag is on, so a layout outside a drag leaves the feedback where it
    // was.
    placeFeedback();
    return size;
}

// Every intrinsic size and the baseline come from the source only; the feedback never affects this
// item's measurements.
double DraggableItem::computeMinIntrinsicWidth(double height) const {
    return source_->minIntrinsicWidth(height);
}
double DraggableItem::computeMaxIntrinsicWidth(double height) const {
    return source_->maxIntrinsicWidth(height);
}
double DraggableItem::computeMinIntrinsicHeight(double width) const {
    return source_->minIntrinsicHeight(width);
}
double DraggableItem::computeMaxIntrinsicHeight(double width) const {
    return source_->maxIntrinsicHeight(width);
}
std::optional<double> DraggableItem::computeBaseline() const {
    return source_->baseline();
}

void DraggableItem::mouseUngrabEvent() {
    // Another item took the pointer: nothing is dropped.
    pressScene_.reset();
    // With true, the target hears leave if it accepted the item and passBy if it refused it.
    if (dragging_) {
        endDrag(true);
    }
}

// Returns true only for events the drag consumes. Example: a press at (10,10) is recorded and
// returns false. A move to (12,11) stays within the 4-pixel slop and returns false. A move to
// (20,10) starts the drag and returns true if a layer was found.
bool DraggableItem::onMouse(const QMouseEvent& event) {
    const QPointF scene = event.scenePosition();
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            if (event.button() == Qt::LeftButton && !dragging_) {
                pressScene_ = scene;
            }
            // The press is never consumed, so a button inside the content still gets its click.
            return false;
        case QEvent::MouseMove:
            if (dragging_) {
                dragTo(scene);
                return true;
            }
            // A drag needs a press recorded here and the left button still held; a move without a
            // seen press never starts one.
            if (pressScene_ && (event.buttons() & Qt::LeftButton) && pastSlop(scene)) {
                startDrag(scene);
                // startDrag may give up (drags forbidden, or no layer), leaving dragging_ false so
                // the move passes on to the content.
                return dragging_;
            }
            return false;
        case QEvent::MouseButtonRelease:
            // Any release forgets the press, so the next drag needs a new press.
            pressScene_.reset();
            if (dragging_ && event.button() == Qt::LeftButton) {
                drop();
                return true;
            }
            return false;
        default:
            return false;
    }
}

// Measures from the press point. With no affinity and no axis, the straight-line distance counts;
// otherwise only the component along that axis does, and affinity wins over axis. Example with
// horizontal affinity: press at (0,0) and pointer at (3,10) give |3|, not above 4, so no drag.
// Requires pressScene_ to be set, which onMouse checks first.
bool DraggableItem::pastSlop(QPointF scene) const {
    const QPointF delta = scene - *pressScene_;
    const std::optional<Axis> along = settings_.affinity ? settings_.affinity : settings_.axis;
    if (!along) {
        return std::hypot(delta.x(), delta.y()) > kSlop;
    }
    return std::abs(*along == Axis::Horizontal ? delta.x() : delta.y()) > kSlop;
}

void DraggableItem::startDrag(QPointF scene) {
    // A limit of zero or below forbids every drag.
    if (settings_.maxSimultaneousDrags && *settings_.maxSimultaneousDrags <= 0) {
        return;
    }
    // Without a drag layer in the window there is nowhere to show the feedback, so the drag does
    // not start.
    layer_ = DragFeedbackLayer::of(this);
    if (!layer_) {
        return;
    }
    // The offset comes from the press point, not the current one, so the feedback keeps the
    // grabbed spot under the pointer despite the slop already travelled.
    grab_ = mapFromScene(*pressScene_);
    pointer_ = scene;
    dragging_ = true;
    grabMouse();
    // The owner hears of the drag before the feedback is reparented and laid out, so it can change
    // the content first.
    if (callbacks_.onDragging) {
        callbacks_.onDragging(true);
    }
    feedback_->setParentItem(layer_);
    // A new layout sizes the feedback within the window and places it through placeFeedback.
    markNeedsLayout();
    if (callbacks_.send) {
        callbacks_.send(QStringLiteral("dragStart"), QString());
    }
    // The first dragTo places the feedback and finds the target under the starting pointer.
    dragTo(scene);
}

// Gives the feedback's top left in scene coordinates: the press point plus the pointer's travel,
// with the travel across a fixed axis zeroed, minus the grab offset. Example: press (100,50), grab
// (20,10), pointer (130,80) and a horizontal axis give delta (30,0) and a result of (110,40).
QPointF DraggableItem::feedbackPosition() const {
    QPointF delta = pointer_ - *pressScene_;
    if (settings_.axis == Axis::Horizontal) {
        delta.setY(0);
    } else if (settings_.axis == Axis::Vertical) {
        delta.setX(0);
    }
    return *pressScene_ + delta - grab_;
}

void DraggableItem::placeFeedback() {
    if (dragging_ && layer_) {
        // The scene point is mapped into the layer, since during a drag the feedback is the
        // layer's child.
        feedback_->setOffset(layer_->mapFromScene(feedbackPosition()));
    }
}

void DraggableItem::dragTo(QPointF scene) {
    pointer_ = scene;
    placeFeedback();
    DropTargetItem* over = DropTargetItem::at(window(), scene);
    // A new target first makes the old one hear leave or passBy, and only then gets enter. enter
    // runs once per arrival, while move goes out on every call, the first included, as long as the
    // target accepts.
    if (over != target_.data()) {
        leaveTarget();
        setTarget(over);
        accepted_ = over != nullptr && over->enter(settings_.data);
    }
    if (target_ && accepted_) {
        target_->move(settings_.data, feedbackPosition());
    }
}

void DraggableItem::drop() {
    // The target, its acceptance and the position are read before endDrag, which clears the target
    // and resets pressScene_, which feedbackPosition needs.
    QPointer<DropTargetItem> target = target_;
    const bool accepted = accepted_;
    const QPointF at = feedbackPosition();
    // A refusing target hears passBy now. An accepting one hears accept instead of leave, which is
    // why endDrag is told not to tell the target.
    if (!accepted) {
        leaveTarget();
    }
    endDrag(false);
    // target is a QPointer, so a target destroyed during endDrag's callback is null here and gets
    // nothing.
    if (target && accepted) {
        target->accept(settings_.data, at);
        if (callbacks_.send) {
            callbacks_.send(QStringLiteral("dragComplete"), QString());
        }
    }
}

// Keeps each target's counts balanced: an accepted arrival is undone by leave, a refused one by
// passBy. setTarget(nullptr) also cuts the old target's destroyed connection.
void DraggableItem::leaveTarget() {
    if (target_) {
        if (accepted_) {
            target_->leave(settings_.data);
        } else {
            target_->passBy();
        }
    }
    setTarget(nullptr);
    accepted_ = false;
}

void DraggableItem::endDrag(bool tellTarget, bool showSourceLater) {
    if (tellTarget) {
        leaveTarget();
    }
    // Cleared again because with tellTarget false leaveTarget did not run, and the target and its
    // destroyed connection must still go.
    setTarget(nullptr);
    accepted_ = false;
    dragging_ = false;
    pressScene_.reset();
    feedback_->setParentItem(nullptr);
    letGoOfMouse();
    markNeedsLayout();
    if (!callbacks_.onDragging) {
        return;
    }
    if (showSourceLater) {
        // The target went in the middle of a rebuild: the children change once it is over.
        QTimer::singleShot(0, this, [this] {
            // Skipped if a new drag began before the queued call ran, or if the owner's callback
            // was cleared in the meantime; the timer is tied to this item and does not fire after
            // it is destroyed.
            if (!dragging_ && callbacks_.onDragging) {
                callbacks_.onDragging(false);
            }
        });
        return;
    }
    callbacks_.onDragging(false);
}

void DraggableItem::setTarget(DropTargetItem* target) {
    // The old target's connection is cut first, so only the current target can end the drag.
    QObject::disconnect(targetGone_);
    target_ = target;
    if (target != nullptr) {
        // A target that goes mid-drag ends the drag; it is told nothing (it is gone).
        targetGone_ = QObject::connect(target, &QObject::destroyed, this, [this] {
            // The target is cleared by hand before endDrag, so endDrag's setTarget touches nothing
            // of it; showSourceLater defers the owner's onDragging(false).
            target_.clear();
            accepted_ = false;
            endDrag(false, true);
        });
    }
}
