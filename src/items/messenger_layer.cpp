/*
 * Hosts two owning slots, one for the snack bar and one for the banner, each a Message that pairs
 * the caller's layout node and item with an animated progress value and a one-shot timer. Showing
 * goes through show: it releases whatever holds the slot, hands out a new handle, adopts the node
 * through place and animates progress to 1. When that motion ends, a snack bar starts its timer
 * and onVisible runs. hide animates progress back to 0 and then calls remove from the event loop,
 * while remove and release detach the node and item at once; performLayout reads each progress
 * value to place and fade the messages, and adds the snack bar's swipe offset.
 */
#include "items/messenger_layer.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "items/nearest_layer.h"

namespace {

// Durations of the progress motion in and out; kSwipeSlop is how many pixels a press on the snack
// bar must travel before it counts as a swipe.
constexpr std::chrono::milliseconds kEnter{250};
constexpr std::chrono::milliseconds kExit{150};
constexpr double kSwipeSlop = 8;
// A swipe beyond this share of the bar's extent sends it away.
constexpr double kSwipeShare = 0.4;

}  // namespace

// Each change of progress marks the layer for layout, so every frame of the motion reaches
// performLayout.
struct MessengerLayer::Message {
    Message(MessengerLayer& layer, ItemNode node)
        : node(node),
          item(node.item),
          progress(0.0, [&layer](const double&) { layer.markNeedsLayout(); }) {}

    // Stays 0 until show assigns one; handles come from nextHandle_, which starts at 1, so find
    // never matches a message that was never shown.
    Handle handle = 0;
    ItemNode node;
    QPointer<QQuickItem> item;
    bool top = false;  // a banner
    SnackBarPlacement placement;
    DismissDirection swipe = DismissDirection::none_;
    AnimatedValue<double> progress;
    // Only started for snack bars, after the enter motion, with the duration given to
    // showSnackBar.
    QTimer timer;
    std::function<void()> onVisible;
    // Set by hide: the message no longer counts as shown, cannot be swiped and ignores a second
    // hide.
    bool leaving = false;
};

MessengerLayer::MessengerLayer() {
    // Hidden until place finds at least one message item, so an empty layer takes no input.
    setVisible(false);
    // Lets a drag that starts on a child inside the snack bar become a swipe (see
    // childMouseEventFilter).
    setFiltersChildMouseEvents(true);
    // Presses on a message stay there (see mousePressEvent); elsewhere they reach the page.
    setAcceptedMouseButtons(Qt::AllButtons);
}

// Unparents any hosted node and item before the layer goes away.
MessengerLayer::~MessengerLayer() {
    release(snackBar_);
    release(banner_);
}

MessengerLayer* MessengerLayer::around(const QQuickItem* item) {
    return nearestLayer<MessengerLayer>(item);
}

MessengerLayer::Handle MessengerLayer::showSnackBar(ItemNode bar,
                                                    const SnackBarPlacement& placement,
                                                    std::chrono::milliseconds duration,
                                                    DismissDirection swipe,
                                                    std::function<void()> onVisible) {
    auto message = std::make_unique<Message>(*this, bar);
    message->placement = placement;
    message->swipe = swipe;
    message->onVisible = std::move(onVisible);
    message->timer.setSingleShot(true);
    message->timer.setInterval(duration);
    // show releases the previous snack bar at once, with its timer and that timer's connection.
    const Handle handle = show(snackBar_, std::move(message));
    // Connected after show, since only then does snackBar_ point at the new message; hiding by
    // handle means a timeout for a message already gone does nothing.
    QObject::connect(&snackBar_->timer, &QTimer::timeout, this, [this, handle] { hide(handle); });
    return handle;
}

MessengerLayer::Handle MessengerLayer::showBanner(ItemNode banner,
                                                  std::function<void()> onVisible) {
    auto message = std::make_unique<Message>(*this, banner);
    // Marked as a banner so its timer never starts: it stays until hidden, removed or replaced.
    message->top = true;
    message->onVisible = std::move(onVisible);
    return show(banner_, std::move(message));
}

MessengerLayer::Handle MessengerLayer::show(std::unique_ptr<Message>& slot,
                                            std::unique_ptr<Message> message) {
    // The message already in the slot is dropped without an exit motion.
    release(slot);
    message->handle = nextHandle_++;
    slot = std::move(message);
    Message* shown = slot.get();
    shown->progress.animator().setDetails(
        ImplicitAnimationDetails{kEnter, QEasingCurve(QEasingCurve::OutCubic)});
    // The raw pointer stays valid for the callback because the animator lives inside the message
    // and is destroyed with it; hide replaces this callback.
    shown->progress.animator().setOnEnd([shown] {
        // A zero duration keeps the snack bar until hide or remove.
        if (shown->timer.interval() > 0 && !shown->top) {
            shown->timer.start();
        }
        if (shown->onVisible) {
            shown->onVisible();
        }
    });
    // Adopted and laid out at progress 0 before the motion starts, so the first frame begins from
    // the hidden position.
    place();
    shown->progress.setTarget(1.0);
    return shown->handle;
}

MessengerLayer::Message* MessengerLayer::find(Handle handle) const {
    // A single counter feeds both slots, so a handle matches at most one message.
    for (Message* message : {snackBar_.get(), banner_.get()}) {
        if (message != nullptr && message->handle == handle) {
            return message;
        }
    }
    return nullptr;
}

void MessengerLayer::hide(Handle handle) {
    Message* message = find(handle);
    // Unknown handles are ignored, and a message already leaving keeps its running exit motion.
    if (message == nullptr || message->leaving) {
        return;
    }
    message->leaving = true;
    message->timer.stop();
    message->progress.animator().setDetails(
        ImplicitAnimationDetails{kExit, QEasingCurve(QEasingCurve::InCubic)});
    // Out of the frame callback: the release destroys the animator that calls.
    message->progress.animator().setOnEnd(
        [this, handle] { QTimer::singleShot(0, this, [this, handle] { remove(handle); }); });
    message->progress.setTarget(0.0);
}

// No exit motion: the message is dropped and place hides the layer if nothing is left.
void MessengerLayer::remove(Handle handle) {
    for (std::unique_ptr<Message>* slot : {&snackBar_, &banner_}) {
        if (*slot && (*slot)->handle == handle) {
            release(*slot);
            place();
            return;
        }
    }
}

bool MessengerLayer::isShown(Handle handle) const {
    const Message* message = find(handle);
    return message != nullptr && !message->leaving;
}

int MessengerLayer::messageCount() const {
    // Leaving messages still count until they are removed.
    return (snackBar_ ? 1 : 0) + (banner_ ? 1 : 0);
}

void MessengerLayer::release(std::unique_ptr<Message>& slot) {
    if (!slot) {
        return;
    }
    // Only undoes parenting that this layer still holds, so a node or item its owner has already
    // moved elsewhere is left alone.
    if (slot->node.node != nullptr && slot->node.node->parent() == this) {
        removeChild(slot->node.node);
    }
    if (slot->item && slot->item->parentItem() == this) {
        slot->item->setParentItem(nullptr);
    }
    // slot is a reference to either member; only the snack bar clears the swipe, so a new bar does
    // not start at the old drag offset.
    if (snackBar_ && slot.get() == snackBar_.get()) {
        swipePressed_ = swiping_ = false;
        swipe_ = {};
    }
    slot.reset();
}

void MessengerLayer::place() {
    std::vector<ItemNode> items;
    // The banner is listed before the snack bar.
    for (const Message* message : {banner_.get(), snackBar_.get()}) {
        if (message != nullptr && message->item) {
            items.push_back(message->node);
        }
    }
    setItemChildren(ItemNode::of(this), items);
    setVisible(!items.empty());
    markNeedsLayout();
}

QSizeF MessengerLayer::performLayout(const BoxConstraints& constraints) {
    const QSizeF whole = constraints.biggest();
    const EdgeInsets clear = insets_ ? insets_() : EdgeInsets{};
    const double top = std::clamp(clear.top, 0.0, whole.height());
    // For example, height 800, top inset 56 and bottom inset 80 give a page of 720, and the banner
    // may then be up to 664 high, starting at y 56.
    const QSizeF page(whole.width(), std::max(top, whole.height() - std::max(0.0, clear.bottom)));
    if (banner_ && banner_->item) {
        banner_->node.node->layout(
            BoxConstraints{page.width(), page.width(), 0, page.height() - top});
        // Fades in under the top bar (sliding, it would pass over the bar).
        banner_->node.node->setOffset({0, top});
        // The banner only fades; its opacity is the progress itself.
        banner_->item->setOpacity(banner_->progress.value());
    }
    if (snackBar_ && snackBar_->item) {
        const SnackBarPlacement& at = snackBar_->placement;
        double left = 0;
        double width = page.width();
        double bottomGap = 0;
        // A fixed bar spans the page width and sits flush with the bottom.
        if (at.floating) {
            if (at.width) {
                // Example: a width of 400 on a 1000-wide page gives left 300; on a 360-wide page
                // it is cut to 360 with left 0.
                width = std::min(*at.width, page.width());
                left = (page.width() - width) / 2;
            } else {
                left = at.margin.left;
                width = std::max(0.0, page.width() - at.margin.left - at.margin.right);
            }
            bottomGap = at.margin.bottom;
        }
        const QSizeF size =
            snackBar_->node.node->layout(BoxConstraints{width, width, 0, page.height()});
        // Rises from below the bottom edge, and follows a swipe.
        const double shown = snackBar_->progress.value();
        // Example: page 720, gap 16, bar 48. At progress 1, y is 720 − 16 − 48 = 656; at 0.5 it is
        // 688; at 0 it is 720, just below the page.
        const double y =
            page.height() - bottomGap - size.height() * shown + (1 - shown) * bottomGap;
        snackBar_->node.node->setOffset(QPointF(left, y) + swipe_);
        // Fully opaque from halfway through the motion.
        snackBar_->item->setOpacity(std::clamp(shown * 2, 0.0, 1.0));
    }
    return whole;
}

QRectF MessengerLayer::rectOf(const std::unique_ptr<Message>& message) const {
    if (!message || !message->item) {
        return {};
    }
    // Offset and size from the last layout, in layer coordinates; a missing message gives an empty
    // rect that contains no point.
    return QRectF(message->node.node->offset(), message->node.node->size());
}

void MessengerLayer::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // Presses off both messages are ignored so they reach the page below.
    if (!rectOf(snackBar_).contains(at) && !rectOf(banner_).contains(at)) {
        event->ignore();
        return;
    }
    event->accept();
    if (rectOf(snackBar_).contains(at) && event->button() == Qt::LeftButton) {
        // Only a left press on a swipeable snack bar that is not leaving can become a swipe.
        swipePressed_ = snackBar_->swipe != DismissDirection::none_ && !snackBar_->leaving;
        swipeFrom_ = at;
    }
}

// Sees events headed for the message items. A press is only recorded, so the child still gets it.
// Once a move passes the slop, the layer takes the grab and keeps the moves and the release from
// the child.
bool MessengerLayer::childMouseEventFilter(QQuickItem*, QEvent* event) {
    if (!snackBar_ || snackBar_->swipe == DismissDirection::none_ || snackBar_->leaving) {
        return false;
    }
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse == nullptr) {
        return false;
    }
    const QRectF bar = rectOf(snackBar_);
    // Child events carry child coordinates; the scene position maps them into this layer.
    const QPointF at = mapFromScene(mouse->scenePosition());
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            swipePressed_ = mouse->button() == Qt::LeftButton && bar.contains(at);
            swipeFrom_ = at;
            return false;
        case QEvent::MouseMove:
            if (swipePressed_ && !swiping_ && QLineF(at, swipeFrom_).length() > kSwipeSlop) {
                swiping_ = true;
                // From here on the moves arrive at mouseMoveEvent and the release at
                // mouseReleaseEvent.
                grabMouse();
                return true;
            }
            return swiping_;
        case QEvent::MouseButtonRelease:
            swipePressed_ = false;
            return swiping_;
        default:
            return false;
    }
}

void MessengerLayer::mouseMoveEvent(QMouseEvent* event) {
    if (!snackBar_) {
        return;
    }
    if (!swiping_) {
        // Covers a press taken by mousePressEvent, on the bar's own background, that has now
        // passed the slop.
        swiping_ = swipePressed_ && QLineF(event->position(), swipeFrom_).length() > kSwipeSlop;
        if (!swiping_) {
            return;
        }
    }
    const QPointF delta = event->position() - swipeFrom_;
    // Keeps the value only when its sign is allowed. With endToStart, a delta of −30 stays −30 and
    // +30 becomes 0.
    const auto keep = [](double value, bool negative, bool positive) {
        return (value < 0 && negative) || (value > 0 && positive) ? value : 0.0;
    };
    switch (snackBar_->swipe) {
        case DismissDirection::horizontal:
            swipe_ = {delta.x(), 0};
            break;
        case DismissDirection::startToEnd:
            swipe_ = {keep(delta.x(), false, true), 0};
            break;
        case DismissDirection::endToStart:
            swipe_ = {keep(delta.x(), true, false), 0};
            break;
        case DismissDirection::vertical:
            swipe_ = {0, delta.y()};
            break;
        case DismissDirection::up:
            swipe_ = {0, keep(delta.y(), true, false)};
            break;
        case DismissDirection::down:
            swipe_ = {0, keep(delta.y(), false, true)};
            break;
        case DismissDirection::none_:
            break;
    }
    markNeedsLayout();
}

void MessengerLayer::mouseReleaseEvent(QMouseEvent*) {
    endSwipe();
}

void MessengerLayer::mouseUngrabEvent() {
    endSwipe();
}

// Reached on release and when the grab is lost, so an interrupted swipe is settled the same way.
void MessengerLayer::endSwipe() {
    if (!swiping_ || !snackBar_) {
        swiping_ = false;
        return;
    }
    swiping_ = false;
    swipePressed_ = false;
    const QSizeF size = snackBar_->node.node->size();
    // Example: on a 320-wide bar the threshold is 128, so a swipe of 130 sends the bar away and
    // one of 100 snaps it back.
    const bool away = std::abs(swipe_.x()) > size.width() * kSwipeShare ||
                      std::abs(swipe_.y()) > size.height() * kSwipeShare;
    if (away) {
        // Swiped away: gone at once, as far as it was moved.
        remove(snackBar_->handle);
        return;
    }
    // Snaps back at once, with no motion.
    swipe_ = {};
    markNeedsLayout();
}
