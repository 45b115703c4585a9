/*
 * Implements a wheel of rows turning on a cylinder. `position_` is a fractional row index driven
 * by an animated value whose callback, `turnTo`, clamps it, places the rows and reports each whole
 * row crossed. Drags and touchpad turns move the value directly, while release, clicks, notches
 * and keys give `settle` a rounded target that the animation eases to. `place` asks the
 * `WheelRows` source only for rows within a quarter turn of the front and projects each onto the
 * cylinder. It takes rows out of sight off the wheel, then lets the source drop them through
 * `keepOnly`. `reported_` holds the last row reported, so `jumpTo` and `setRows` set it before
 * moving to stay silent.
 */
#include "controls/pickers/wheel_item.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "animation/implicit_animator.h"
#include "items/decoration_item.h"

namespace {

// How long a settle takes, with an out-cubic easing (set in the constructor).
constexpr std::chrono::milliseconds kSettleTime{250};
// iOS pickers stand 216 high; a wheel with no width of its own takes this much.
constexpr double kDefaultHeight = 216;
// The width a wheel takes when its constraints give no finite maximum width.
constexpr double kDefaultWidth = 200;
// A press that moves less than this is a click on a row.
constexpr double kDragSlop = 4;
// A released drag coasts on for this long at its speed, then settles on the nearest row.
constexpr double kCoastSeconds = 0.15;
// How many rows PageUp and PageDown move.
constexpr int kPageRows = 5;
// Rows further round than this are behind the wheel.
constexpr double kHalfTurn = M_PI / 2;
// The faintest a row gets at the edge of the wheel.
constexpr double kEdgeOpacity = 0.35;
// The iOS selection bar: rounded, a little in from the wheel's sides.
constexpr double kOverlayMargin = 9;
constexpr double kOverlayRadius = 8;

}  // namespace

WheelItem::WheelItem()
    : motion_(std::make_unique<AnimatedValue<double>>(
          0.0, [this](const double& position) { turnTo(position); })),
      background_(std::make_unique<DecorationItem>()),
      defaultOverlay_(std::make_unique<DecorationItem>()) {
    motion_->animator().setDetails(
        ImplicitAnimationDetails{kSettleTime, QEasingCurve(QEasingCurve::OutCubic)});
    // Stacking order: the background at -1, the rows at the default, and the overlay or bar at 1.
    background_->setParentItem(this);
    background_->setZ(-1);
    defaultOverlay_->setParentItem(this);
    defaultOverlay_->setZ(1);
    // Clipping keeps enlarged or off-axis rows from drawing outside the wheel.
    setClip(true);
    setInteractive(true);
}

WheelItem::~WheelItem() = default;

void WheelItem::setSettings(const Settings& settings) {
    Settings sane = settings;
    // `!(x > 0)` catches NaN as well as zero and negative values, which would break the radius and
    // step divisions.
    if (!(sane.itemExtent > 0)) {
        sane.itemExtent = 32;
    }
    if (!(sane.diameterRatio > 0)) {
        sane.diameterRatio = 1.07;
    }
    if (!(sane.squeeze > 0)) {
        sane.squeeze = 1.45;
    }
    if (!(sane.magnification > 0)) {
        sane.magnification = 1;
    }
    if (!std::isfinite(sane.offAxisFraction)) {
        sane.offAxisFraction = 0;
    }
    // The cleaned settings are compared, so repeated builds with equal settings do not trigger a
    // layout.
    if (sane == settings_) {
        return;
    }
    settings_ = sane;
    markNeedsLayout();
}

void WheelItem::setRows(WheelRows* rows) {
    rows_ = rows;
    // A shorter list of rows moves the wheel without reporting it; otherwise a turn under way
    // goes on.
    const double kept = clampPosition(position_);
    // A non-looping wheel standing on row 10 when the new count is 5 moves to row 4. `reported_`
    // is set first so the jump reports nothing.
    if (kept != position_) {
        reported_ = int(std::lround(kept));
        motion_->jumpTo(kept);
    }
    place();
}

void WheelItem::setSelectionOverlay(std::optional<ItemNode> overlay) {
    // The old overlay is detached only when it is removed or replaced by a different item. Setting
    // the same item again keeps it attached.
    if (overlay_ && (!overlay || overlay->item != overlay_->item)) {
        overlay_->item->setParentItem(nullptr);
    }
    overlay_ = overlay;
    if (overlay_) {
        overlay_->item->setParentItem(this);
        overlay_->item->setZ(1);
    }
    markNeedsLayout();
}

void WheelItem::setOverlayColor(const QColor& color) {
    overlayColor_ = color;
    // Only `place` draws the bar, so a colour change needs no new layout.
    place();
}

void WheelItem::setBackground(const QColor& color) {
    if (color.alpha() == 0) {
        background_->setDecoration(std::nullopt);
        return;
    }
    BoxDecoration fill;
    fill.color = color;
    background_->setDecoration(fill);
}

void WheelItem::setInteractive(bool interactive) {
    interactive_ = interactive;
    // A disabled wheel takes no mouse buttons and no tab focus. The scroll and key handlers check
    // `interactive_` themselves.
    setAcceptedMouseButtons(interactive ? Qt::LeftButton : Qt::NoButton);
    setActiveFocusOnTab(interactive);
}

void WheelItem::setOnSelected(std::function<void(int)> onSelected) {
    onSelected_ = std::move(onSelected);
}

void WheelItem::jumpTo(int index) {
    // Index 99 on a non-looping wheel of 10 rows becomes 9. A looping wheel keeps the index
    // unwrapped.
    const double position = clampPosition(index);
    reported_ = int(std::lround(position));
    motion_->jumpTo(position);
}

void WheelItem::animateTo(int index) {
    const int count = rows_ ? rows_->count() : 0;
    if (!settings_.looping || count == 0) {
        settle(index);
        return;
    }
    // A looping wheel takes the short way round.
    const int from = int(std::lround(position_));
    // With 10 rows, standing on 8 and asked for 1: 1 - 8 = -7 < -5, so the delta becomes 3. The
    // wheel settles on 11 and reports 9, 0 and 1.
    int delta = wrap(index) - wrap(from);
    // A delta of exactly half the count (5 of 10) stays forward.
    if (delta > count / 2) {
        delta -= count;
    } else if (delta < -count / 2) {
        delta += count;
    }
    settle(from + delta);
}

bool WheelItem::isMoving() const {
    return pressed_ || motion_->animator().isRunning();
}

int WheelItem::selected() const {
    // `lround` rounds halves away from zero, so 2.5 gives row 3. On a looping wheel, position -1
    // wraps to the last row.
    return wrap(int(std::lround(position_)));
}

int WheelItem::wrap(int index) const {
    const int count = rows_ ? rows_->count() : 0;
    if (count <= 0) {
        return 0;
    }
    // The second modulo brings negative remainders into range. For example, -1 with 10 rows gives
    // (-1 + 10) % 10 = 9.
    return ((index % count) + count) % count;
}

double WheelItem::clampPosition(double position) const {
    const int count = rows_ ? rows_->count() : 0;
    if (settings_.looping && count > 0) {
        return position;
    }
    // Non-looping positions stay between the first and last rows. With no rows, they stay at 0.
    return std::clamp(position, 0.0, double(std::max(0, count - 1)));
}

void WheelItem::turnTo(double position) {
    // A drag past either end stops the wheel on the first or last row, though the animated value
    // goes on.
    position_ = clampPosition(position);
    place();
    // Each row passed is reported in turn, from the last one reported.
    const int front = int(std::lround(position_));
    // With `reported_` at 2 and the front at 5, rows 3, 4 and 5 are reported in order. Turning the
    // other way counts down.
    while (reported_ != front) {
        reported_ += front > reported_ ? 1 : -1;
        if (onSelected_) {
            onSelected_(wrap(reported_));
        }
    }
}

void WheelItem::settle(double target) {
    // The target is clamped, then rounded, so a settled wheel always rests on a whole row.
    target_ = std::round(clampPosition(target));
    // After a clamp, the animated value may lie past an end (for example -1.3 while the wheel
    // shows 0). It is moved back so the settle starts where the wheel is drawn.
    if (motion_->value() != position_) {
        motion_->jumpTo(position_);
    }
    motion_->setTarget(target_);
}

double WheelItem::radius() const {
    return settings_.diameterRatio * LayoutBox::size().height() / 2;
}

std::optional<double> WheelItem::rowOffsetAt(double y) const {
    const double r = radius();
    const double fromMiddle = (y - LayoutBox::size().height() / 2) / r;
    if (r <= 0 || std::abs(fromMiddle) >= 1) {
        return std::nullopt;
    }
    const double angle = std::asin(fromMiddle);
    // This inverts the projection in `place`, where a row sits r·sin(rows·step) from the middle.
    // For a height of 216 (r ≈ 115.6), a click 32 below the middle gives asin(0.277) ≈ 0.281 rad.
    // That is 0.281 × 1.45 × 115.6 / 32 ≈ 1.47 rows, which the click rounds onto.
    return angle * settings_.squeeze * r / settings_.itemExtent;
}

QSizeF WheelItem::performLayout(const BoxConstraints& constraints) {
    const double width = std::isfinite(constraints.maxWidth) ? constraints.maxWidth : kDefaultWidth;
    const double height =
        std::isfinite(constraints.maxHeight) ? constraints.maxHeight : kDefaultHeight;
    return constraints.constrain({width, height});
}

void WheelItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    // Row positions depend on the final size, so `place` runs after each layout.
    place();
}

void WheelItem::place() {
    // Without a size there is nothing to place yet. `applyGeometry` calls back once there is.
    if (!hasLayout()) {
        return;
    }
    const QSizeF box = LayoutBox::size();
    background_->setSize(box);
    const double extent = settings_.itemExtent;
    const double r = radius();
    const int count = rows_ ? rows_->count() : 0;
    // Rows within a quarter turn of the front show.
    const double step = extent / (settings_.squeeze * std::max(r, 1.0));
    const int reach = int(std::ceil(kHalfTurn / step)) + 1;
    const int front = int(std::lround(position_));
    std::vector<ItemNode> shown;
    int first = count;
    int last = -1;
    // Indices here are unwrapped. A non-looping wheel skips those outside the rows, and a looping
    // one wraps them.
    for (int unwrapped = front - reach; unwrapped <= front + reach && count > 0; ++unwrapped) {
        if (!settings_.looping && (unwrapped < 0 || unwrapped >= count)) {
            continue;
        }
        const double angle = (unwrapped - position_) * step;
        if (std::abs(angle) >= kHalfTurn) {
            continue;
        }
        const int index = wrap(unwrapped);
        const ItemNode row = rows_->row(index);
        // A looping wheel shorter than its view would show a row twice; the nearer one wins.
        if (!row || std::find(shown.begin(), shown.end(), row) != shown.end()) {
            continue;
        }
        // A row is attached both as a visual child and as a layout child, each only if not
        // already.
        if (row.item->parentItem() != this) {
            row.item->setParentItem(this);
        }
        if (row.node->parent() != this) {
            insertChild(row.node);
        }
        // The range uses wrapped indices. A looping wheel in sight of both ends therefore keeps
        // every row between them.
        first = std::min(first, index);
        last = std::max(last, index);
        shown.push_back(row);
        const double depth = std::cos(angle);
        const bool magnified = settings_.useMagnifier && std::abs(unwrapped - position_) < 0.5;
        // The scale falls with the cosine of the angle, from 1 at the front toward 0 near the
        // quarter turn. Only a row within half a row of the position is magnified.
        row.item->setScale(depth * (magnified ? settings_.magnification : 1.0));
        // Opacity goes from 1 at the front down toward 0.35 at the edge.
        row.item->setOpacity(kEdgeOpacity + (1 - kEdgeOpacity) * depth);
        row.item->setVisible(true);
        // Each row is laid out at most the wheel's width wide and one row extent tall, then
        // centred on its point of the cylinder.
        const QSizeF size = row.node->layout(BoxConstraints{0, box.width(), 0, extent});
        const QPointF center(
            box.width() / 2 + settings_.offAxisFraction * box.width() * (1 - depth),
            box.height() / 2 + r * std::sin(angle));
        row.node->setOffset(center - QPointF(size.width() / 2, size.height() / 2));
    }
    // Rows that went out of sight leave the wheel before their source may drop them.
    for (const ItemNode& old : shown_) {
        if (std::find(shown.begin(), shown.end(), old) == shown.end()) {
            old.item->setVisible(false);
            removeChild(old.node);
        }
    }
    shown_ = shown;
    if (rows_ && last >= first) {
        rows_->keepOnly(first, last);
    }
    if (overlay_) {
        // A custom overlay gets exactly the wheel's width and one row's height, centred vertically
        // over the front row.
        const QSizeF size = overlay_->node->layout(BoxConstraints::tight({box.width(), extent}));
        overlay_->node->setOffset({0, (box.height() - size.height()) / 2});
    }
    // The bar shows only when there is no custom overlay and its colour is not fully transparent.
    const bool bar = !overlay_ && overlayColor_.alpha() > 0;
    defaultOverlay_->setVisible(bar);
    if (bar) {
        BoxDecoration fill;
        fill.color = overlayColor_;
        fill.borderRadius =
            BorderRadius{kOverlayRadius, kOverlayRadius, kOverlayRadius, kOverlayRadius};
        defaultOverlay_->setDecoration(fill);
        defaultOverlay_->setPosition({kOverlayMargin, (box.height() - extent) / 2});
        // The bar is inset by 9 on each side. For example, a width of 200 gives a bar 182 wide.
        defaultOverlay_->setSize({std::max(0.0, box.width() - 2 * kOverlayMargin), extent});
    }
}

// ---- Input --------------------------------------------------------------------------------

void WheelItem::mousePressEvent(QMouseEvent* event) {
    if (!interactive_ || event->button() != Qt::LeftButton) {
        // Ignoring the press lets it go to items underneath.
        event->ignore();
        return;
    }
    pressed_ = true;
    dragged_ = false;
    pressY_ = lastY_ = event->position().y();
    pressPosition_ = position_;
    lastMoveMs_ = qint64(event->timestamp());
    velocity_ = 0;
    // The animated value is set to where the wheel is drawn, so the drag starts from that
    // position.
    motion_->jumpTo(position_);
    // Focus lets the arrow keys turn this wheel after a click.
    forceActiveFocus(Qt::MouseFocusReason);
    event->accept();
}

void WheelItem::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) {
        return;
    }
    const double y = event->position().y();
    // Movement under 4 pixels is still a click. Once past that, every move counts as dragging.
    if (!dragged_ && std::abs(y - pressY_) < kDragSlop) {
        return;
    }
    dragged_ = true;
    const qint64 now = qint64(event->timestamp());
    // At least 1 ms is used, so two events with one timestamp cannot divide by zero.
    const double seconds = std::max<qint64>(1, now - lastMoveMs_) / 1000.0;
    // Rows per second, positive when moving toward higher rows. For example, 16 pixels up in 20 ms
    // with an extent of 32 is 0.5 / 0.02 = 25 rows/s.
    velocity_ = (lastY_ - y) / settings_.itemExtent / seconds;
    lastY_ = y;
    lastMoveMs_ = now;
    // Measured from the press point rather than step by step. Dragging 64 up with an extent of 32
    // puts the wheel two rows past where it was pressed.
    motion_->jumpTo(pressPosition_ + (pressY_ - y) / settings_.itemExtent);
}

void WheelItem::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    if (dragged_) {
        // Only a release within 100 ms of the last move coasts. At 25 rows/s, that carries 25 ×
        // 0.15 = 3.75 rows further before rounding.
        const bool coasting = qint64(event->timestamp()) - lastMoveMs_ < 100;
        settle(position_ + (coasting ? velocity_ * kCoastSeconds : 0));
        return;
    }
    // A click turns the clicked row to the front.
    if (const std::optional<double> offset = rowOffsetAt(event->position().y())) {
        settle(std::round(position_ + *offset));
    }
}

void WheelItem::mouseUngrabEvent() {
    // If the grab is taken away mid-press, the wheel settles on the nearest row instead of staying
    // between rows.
    if (pressed_) {
        pressed_ = false;
        settle(position_);
    }
}

void WheelItem::wheelEvent(QWheelEvent* event) {
    if (!interactive_) {
        event->ignore();
        return;
    }
    event->accept();
    // Pixel deltas come from touchpads. Mouse wheels give only angle deltas, handled below.
    if (!event->pixelDelta().isNull()) {
        // A touchpad turns the wheel as far as the fingers go; it settles once they stop.
        motion_->jumpTo(position_ - event->pixelDelta().y() / settings_.itemExtent);
        // A delta with no phase is treated as final and settles at once.
        if (event->phase() == Qt::ScrollEnd || event->phase() == Qt::NoScrollPhase) {
            settle(position_);
        }
        return;
    }
    // One notch of a mouse wheel turns one row.
    wheelRemainder_ += event->angleDelta().y() / 120.0;
    const int rows = int(wheelRemainder_);
    wheelRemainder_ -= rows;
    if (rows != 0) {
        // While settling, further notches count from the target, so quick notches add up instead
        // of being lost.
        const double from = motion_->animator().isRunning() ? target_ : std::round(position_);
        settle(from - rows);
    }
}

void WheelItem::keyPressEvent(QKeyEvent* event) {
    const int count = rows_ ? rows_->count() : 0;
    if (!interactive_ || count == 0) {
        // Keys are passed to the base handler, so they can reach other items.
        QQuickItem::keyPressEvent(event);
        return;
    }
    const double from = motion_->animator().isRunning() ? target_ : std::round(position_);
    std::optional<double> to;
    switch (event->key()) {
        case Qt::Key_Up:
            to = from - 1;
            break;
        case Qt::Key_Down:
            to = from + 1;
            break;
        case Qt::Key_PageUp:
            to = from - kPageRows;
            break;
        case Qt::Key_PageDown:
            to = from + kPageRows;
            break;
        case Qt::Key_Home:
            // On a looping wheel, Home and End stay within the current lap. With 10 rows standing
            // on 23, Home goes to 20 and End to 29.
            to = settings_.looping ? from - wrap(int(from)) : 0;
            break;
        case Qt::Key_End:
            to = settings_.looping ? from - wrap(int(from)) + count - 1 : count - 1;
            break;
        default:
            break;
    }
    if (!to) {
        QQuickItem::keyPressEvent(event);
        return;
    }
    event->accept();
    settle(*to);
}
