/*
 * Draws and drives a slider item. Setters store state and call place(), which positions every
 * child decoration (tracks, ticks, each thumb's overlay and body, focus ring, value bubble) from
 * the current values, range, metrics and the look the resolver returns. Pointer, hover, focus and
 * key events change values only through moveThumb, which constrains them, redraws, and reports
 * through the callbacks. place() does nothing until a resolver is set and the item has a layout,
 * and applyGeometry redraws once the size is known, so setters can run before the first layout.
 */
#include "controls/sliders/slider_item.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "items/accessible_role.h"
#include "items/decoration_item.h"
#include "items/focus_ring_item.h"
#include "items/text/text_layout_item.h"
#include "painting/material_elevation.h"

namespace {

// Drawing order, bottom to top.
constexpr double kTrackZ = 0;
constexpr double kTickZ = 1;
constexpr double kStateLayerZ = 2;
constexpr double kThumbZ = 3;
constexpr double kRingZ = 4;
constexpr double kBubbleZ = 5;

// Material 3 raises the thumb to level 1; the value bubble floats this far above the thumb, its
// text this far in from its ends.
constexpr double kThumbElevation = 1;
constexpr double kBubbleGap = 6;
constexpr double kBubbleTextPadding = 8;
// Ticks closer than this many of their own sizes would blur into a line; they are left out.
constexpr double kMinTickSpacing = 3;
// Width of the ring drawn around the active thumb when it overlaps the other thumb.
constexpr double kOverlapOutlineWidth = 1;

// A filled circle of one colour, used for thumbs, overlays and ticks.
BoxDecoration circle(const QColor& color) {
    BoxDecoration dot;
    dot.color = color;
    dot.shape = BoxShape::circle;
    return dot;
}

// A rounded bar from `from` to `to` along `y`, or nothing when it is empty or unseen.
void placeBar(DecorationItem& item, double from, double to, double y, double height,
              const QColor& color) {
    const bool shown = to > from && color.alpha() > 0;
    item.setVisible(shown);
    if (!shown) {
        return;
    }
    BoxDecoration bar;
    bar.color = color;
    // A radius of half the height gives fully round ends; the bar is centred vertically on y.
    const double radius = height / 2;
    bar.borderRadius = BorderRadius{radius, radius, radius, radius};
    item.setDecoration(bar);
    item.setPosition({from, y - height / 2});
    item.setSize({to - from, height});
}

void placeCircle(DecorationItem& item, QPointF center, double diameter,
                 std::optional<BoxDecoration> decoration) {
    // Hidden when there is no decoration or no size, so a zero diameter in the metrics switches
    // that part off.
    item.setVisible(decoration.has_value() && diameter > 0);
    if (!item.isVisible()) {
        return;
    }
    item.setDecoration(std::move(decoration));
    item.setPosition(center - QPointF(diameter / 2, diameter / 2));
    item.setSize({diameter, diameter});
}

// A hidden child decoration at a drawing level. setParentItem only places it in the scene; the
// returned unique_ptr owns its memory.
std::unique_ptr<DecorationItem> layer(QQuickItem* parent, double z) {
    auto item = std::make_unique<DecorationItem>();
    item->setParentItem(parent);
    item->setZ(z);
    item->setVisible(false);
    return item;
}

// When mirrored, Left steps forward and Right back, so each arrow moves toward its own visual
// side. Up and Down never swap, and any other key gives no step.
std::optional<SliderRange::Step> stepForKey(int key, bool mirrored) {
    switch (key) {
        case Qt::Key_Left:
            return mirrored ? SliderRange::Step::forward : SliderRange::Step::back;
        case Qt::Key_Right:
            return mirrored ? SliderRange::Step::back : SliderRange::Step::forward;
        case Qt::Key_Down:
            return SliderRange::Step::back;
        case Qt::Key_Up:
            return SliderRange::Step::forward;
        case Qt::Key_PageDown:
            return SliderRange::Step::pageBack;
        case Qt::Key_PageUp:
            return SliderRange::Step::pageForward;
        case Qt::Key_Home:
            return SliderRange::Step::toMin;
        case Qt::Key_End:
            return SliderRange::Step::toMax;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Each thumb's two drawn layers: its overlay at the state-layer level and its body above it.
struct SliderItem::ThumbItems {
    std::unique_ptr<DecorationItem> stateLayer;
    std::unique_ptr<DecorationItem> thumb;
};

// Starts with Material metrics, one value at 0 and no callbacks, so a new item is disabled and
// draws nothing until a resolver is set.
SliderItem::SliderItem()
    : metrics_(sliderMetrics(SliderKind::material)),
      inactiveTrack_(layer(this, kTrackZ)),
      secondaryTrack_(layer(this, kTrackZ)),
      activeTrack_(layer(this, kTrackZ)),
      focusRing_(std::make_unique<FocusRingItem>()),
      bubble_(layer(this, kBubbleZ)),
      bubbleText_(std::make_unique<TextLayoutItem>()) {
    focusRing_->setParentItem(this);
    focusRing_->setZ(kRingZ);
    bubbleText_->setParentItem(this);
    bubbleText_->setZ(kBubbleZ);
    bubbleText_->setVisible(false);
    // setCallbacks({}) runs takeInput, which switches input off; setValues then creates the first
    // thumb's layers.
    setCallbacks({});
    setValues({0.0});
    setAccessibleRole(*this, QAccessible::Slider, QString());
}

SliderItem::~SliderItem() = default;

void SliderItem::setKind(SliderKind kind) {
    // For a new kind, the new metrics change the preferred size, so a layout is requested as well
    // as a redraw.
    if (kind == kind_) {
        return;
    }
    kind_ = kind;
    metrics_ = sliderMetrics(kind);
    markNeedsLayout();
    place();
}

void SliderItem::setResolver(std::function<SliderLook(WidgetStates)> resolver) {
    resolver_ = std::move(resolver);
    place();
}

void SliderItem::setRange(const SliderRange& range) {
    range_ = range;
    place();
}

void SliderItem::setValues(std::vector<double> values) {
    // An empty list becomes one value at the range's minimum, so there is always at least one
    // thumb.
    if (values.empty()) {
        values.push_back(range_.min);
    }
    values_ = std::move(values);
    // Thumb layers are added as needed, then trimmed to the value count. Example: going from two
    // values to one drops the second thumb's layers and clamps activeThumb_ from 1 to 0.
    while (thumbs_.size() < values_.size()) {
        auto thumb = std::make_unique<ThumbItems>();
        thumb->stateLayer = layer(this, kStateLayerZ);
        thumb->thumb = layer(this, kThumbZ);
        thumbs_.push_back(std::move(thumb));
    }
    thumbs_.resize(values_.size());
    activeThumb_ = std::min<int>(activeThumb_, int(values_.size()) - 1);
    place();
}

void SliderItem::setSecondaryValue(std::optional<double> value) {
    secondary_ = value;
    place();
}

void SliderItem::setLabelText(std::function<QString(int, double)> labelText,
                              const TextStyle& style) {
    labelText_ = std::move(labelText);
    labelStyle_ = style;
    place();
}

void SliderItem::setInteraction(Interaction interaction) {
    // Read only at the next press or move, so no redraw is needed.
    interaction_ = interaction;
}

void SliderItem::setPadding(const QMarginsF& padding) {
    updateSetting(padding_, padding);
}

void SliderItem::setMirrored(bool mirrored) {
    mirrored_ = mirrored;
    place();
}

void SliderItem::setFocusRingColor(const QColor& color) {
    focusRingColor_ = color;
    place();
}

void SliderItem::setCursorShape(std::optional<Qt::CursorShape> cursor) {
    // takeInput applies the new cursor at once when enabled.
    cursor_ = cursor;
    takeInput();
}

void SliderItem::setCallbacks(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    takeInput();
}

void SliderItem::takeInput() {
    // Enabled means an onChanged callback exists. Turning input off also drops the hover, ends any
    // drag without calling onChangeEnd, and gives up focus, so nothing from the enabled state
    // stays drawn.
    const bool on = enabled();
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(on);
    setActiveFocusOnTab(on);
    if (on) {
        setCursor(cursor_.value_or(Qt::PointingHandCursor));
    } else {
        unsetCursor();
        hoveredThumb_.reset();
        if (dragging_) {
            dragging_ = false;
            ungrabMouse();
        }
        if (hasActiveFocus()) {
            setFocus(false);
        }
    }
    place();
}

QPointF SliderItem::thumbCenter(int thumb) const {
    // at() makes a bad thumb index throw instead of reading past the values.
    return {xOf(values_.at(thumb)), trackY()};
}

QPointF SliderItem::trackPointAt(double fraction) const {
    // The fraction runs along the drawn track from its left end and ignores mirroring.
    return {trackStart() + fraction * trackLength(), trackY()};
}

bool SliderItem::showsFocusRing() const {
    return focusRing_->isVisible();
}

bool SliderItem::showsLabel() const {
    return bubble_->isVisible();
}

QString SliderItem::shownLabel() const {
    return showsLabel() ? bubbleLabel_ : QString();
}

int SliderItem::shownTickCount() const {
    // Counts only visible ticks: placeTicks hides the ones beyond the current division count but
    // keeps them.
    return int(std::count_if(ticks_.begin(), ticks_.end(),
                             [](const auto& tick) { return tick->isVisible(); }));
}

// ---- Geometry -----------------------------------------------------------------------------

double SliderItem::trackStart() const {
    // The track is inset from the padding by the kind's inset, on both ends (see trackLength).
    return padding_.left() + metrics_.inset;
}

double SliderItem::trackLength() const {
    // Never negative: a box narrower than the padding and insets gives a zero-length track.
    return std::max(
        0.0, LayoutBox::size().width() - padding_.left() - padding_.right() - 2 * metrics_.inset);
}

double SliderItem::trackY() const {
    // The vertical centre of the padded box.
    return padding_.top() + (LayoutBox::size().height() - padding_.top() - padding_.bottom()) / 2;
}

double SliderItem::xOf(double value) const {
    // Example: a value at fraction 0.25 on a track starting at 20 with length 200 sits at x 70, or
    // at 170 when mirrored.
    const double fraction = range_.fractionOf(value);
    return trackStart() + (mirrored_ ? 1 - fraction : fraction) * trackLength();
}

double SliderItem::fractionAt(double x) const {
    // The inverse of xOf, clamped to 0..1; on a zero-length track every x maps to 0, or to 1 when
    // mirrored.
    const double length = trackLength();
    const double visual = length > 0 ? (x - trackStart()) / length : 0;
    return std::clamp(mirrored_ ? 1 - visual : visual, 0.0, 1.0);
}

int SliderItem::nearestThumb(double x) const {
    // A single-value slider always uses thumb 0.
    if (values_.size() < 2) {
        return 0;
    }
    const double toStart = std::abs(x - xOf(values_[0]));
    const double toEnd = std::abs(x - xOf(values_[1]));
    if (toStart != toEnd) {
        return toStart < toEnd ? 0 : 1;
    }
    // Thumbs on each other: the side of the pointer decides.
    return range_.min + fractionAt(x) * (range_.max - range_.min) < values_[0] ? 0 : 1;
}

double SliderItem::allowed(int thumb, double value) const {
    // Example: with values 3 and 7, thumb 0 asking for a value that snaps to 8 gets 7, so the
    // thumbs can meet but not cross.
    value = range_.snap(value);
    if (values_.size() == 2) {
        value = thumb == 0 ? std::min(value, values_[1]) : std::max(value, values_[0]);
    }
    return value;
}

QSizeF SliderItem::performLayout(const BoxConstraints& constraints) {
    // An unbounded width falls back to the kind's preferred width plus padding, and the height
    // always comes from the metrics; both are then fitted to the constraints.
    const double width = std::isfinite(constraints.maxWidth)
                             ? constraints.maxWidth
                             : metrics_.preferredWidth + padding_.left() + padding_.right();
    const double height = metrics_.height + padding_.top() + padding_.bottom();
    return constraints.constrain({width, height});
}

void SliderItem::applyGeometry() {
    // Redraws after the base class applies the new size, since every position derives from it.
    LayoutItem<LayoutBox>::applyGeometry();
    place();
}

// ---- Input --------------------------------------------------------------------------------

void SliderItem::moveThumb(int thumb, double value) {
    // Input changes values only here. The value is constrained by allowed(), ignored when
    // unchanged, and otherwise drawn before onChanged, so the owner sees the item already showing
    // it.
    value = allowed(thumb, value);
    if (value == values_[thumb]) {
        return;
    }
    values_[thumb] = value;
    place();
    if (callbacks_.onChanged) {
        callbacks_.onChanged(thumb, value);
    }
}

void SliderItem::endDrag() {
    // Ends a drag only once: a second release or ungrab finds dragging_ false and reports nothing.
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    place();
    if (callbacks_.onChangeEnd) {
        callbacks_.onChangeEnd(activeThumb_);
    }
}

void SliderItem::mousePressEvent(QMouseEvent* event) {
    if (!enabled() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const double x = event->position().x();
    const int thumb = nearestThumb(x);
    const double reach = std::max(metrics_.thumbDiameter, metrics_.stateLayerDiameter) / 2;
    // slideThumb accepts a press only within the larger of the thumb and overlay radii from the
    // nearest thumb; any other press is passed on.
    if (interaction_ == Interaction::slideThumb && std::abs(x - xOf(values_[thumb])) > reach) {
        event->ignore();
        return;
    }
    event->accept();
    activeThumb_ = thumb;
    dragging_ = true;
    pressX_ = x;
    // The drag origin, used for relative sliding in mouseMoveEvent.
    pressFraction_ = range_.fractionOf(values_[thumb]);
    if (!hasActiveFocus()) {
        // The mouse focus reason leaves keyboardFocus_ false, so a click shows no focus ring or
        // keyboard bubble.
        forceActiveFocus(Qt::MouseFocusReason);
    }
    // onChangeStart fires before any jump to the tapped point, so the owner sees the start before
    // the first change.
    if (callbacks_.onChangeStart) {
        callbacks_.onChangeStart(thumb);
    }
    // Tap modes jump the thumb to the pressed point; the slide modes leave it in place until the
    // pointer moves.
    if (interaction_ == Interaction::tapAndSlide || interaction_ == Interaction::tapOnly) {
        moveThumb(thumb, range_.valueAt(fractionAt(x)));
    }
    // Redraws for the pressed state even when the value did not change.
    place();
}

void SliderItem::mouseMoveEvent(QMouseEvent* event) {
    // tapOnly ignores any movement after the press.
    if (!dragging_ || interaction_ == Interaction::tapOnly) {
        return;
    }
    const double x = event->position().x();
    double fraction = fractionAt(x);
    // slideOnly and slideThumb move by the pointer's travel. Example: a press at fraction 0.4
    // followed by a 50 px move right on a 200 px track gives 0.65. Unlike fractionAt, this sum is
    // not clamped before valueAt.
    if (interaction_ != Interaction::tapAndSlide && trackLength() > 0) {
        // Sliding moves the thumb by the pointer's travel, wherever the press was.
        const double travel = (x - pressX_) / trackLength();
        fraction = pressFraction_ + (mirrored_ ? -travel : travel);
    }
    moveThumb(activeThumb_, range_.valueAt(fraction));
}

void SliderItem::mouseReleaseEvent(QMouseEvent*) {
    endDrag();
}

// A grab taken away ends the drag just as a release does.
void SliderItem::mouseUngrabEvent() {
    endDrag();
}

void SliderItem::hoverEnterEvent(QHoverEvent* event) {
    // Entering is handled as a first move, so the hovered thumb shows at once.
    hoverMoveEvent(event);
}

void SliderItem::hoverMoveEvent(QHoverEvent* event) {
    // A disabled slider has no hovered thumb; the redraw happens only when the hovered thumb
    // changes.
    const std::optional<int> thumb =
        enabled() ? std::optional<int>(nearestThumb(event->position().x())) : std::nullopt;
    if (thumb != hoveredThumb_) {
        hoveredThumb_ = thumb;
        place();
    }
}

void SliderItem::hoverLeaveEvent(QHoverEvent*) {
    hoveredThumb_.reset();
    place();
}

void SliderItem::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    // Only non-mouse focus counts as keyboard focus, which is what shows the ring and the bubble.
    keyboardFocus_ = event->reason() != Qt::MouseFocusReason;
    // Tab into the slider selects the first thumb and Backtab the last, in the same order
    // keyPressEvent walks them.
    if (event->reason() == Qt::TabFocusReason) {
        activeThumb_ = 0;
    } else if (event->reason() == Qt::BacktabFocusReason) {
        activeThumb_ = int(values_.size()) - 1;
    }
    place();
    if (callbacks_.onFocusChanged) {
        callbacks_.onFocusChanged(true);
    }
}

void SliderItem::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    keyboardFocus_ = false;
    place();
    if (callbacks_.onFocusChanged) {
        callbacks_.onFocusChanged(false);
    }
}

void SliderItem::keyPressEvent(QKeyEvent* event) {
    if (!enabled()) {
        // A disabled slider passes the key to the base handler untouched.
        QQuickItem::keyPressEvent(event);
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool range = values_.size() == 2;
    // Tab walks the thumbs of a range before it leaves the slider.
    if (range && event->key() == Qt::Key_Tab && !shift && activeThumb_ == 0) {
        // Consumed, so focus stays on the slider and moves to the end thumb.
        activeThumb_ = 1;
        keyboardFocus_ = true;
        place();
        event->accept();
        return;
    }
    if (range && (event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && shift)) &&
        activeThumb_ == 1) {
        // Shift+Tab from the second thumb returns to the first; from the first thumb it leaves the
        // slider.
        activeThumb_ = 0;
        keyboardFocus_ = true;
        place();
        event->accept();
        return;
    }
    const std::optional<SliderRange::Step> step = stepForKey(event->key(), mirrored_);
    // Any modifier other than the keypad flag, such as Ctrl with an arrow, passes the key on
    // unhandled.
    if (!step || (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))) {
        QQuickItem::keyPressEvent(event);
        return;
    }
    event->accept();
    keyboardFocus_ = true;
    // moveThumb redraws only on a change; the place() after it still shows the focus ring when a
    // step is stopped at the end of the range.
    moveThumb(activeThumb_, range_.stepped(values_[activeThumb_], *step));
    place();
}

// ---- Drawing ------------------------------------------------------------------------------

WidgetStates SliderItem::thumbStates(int thumb) const {
    // Per-thumb states for the resolver: hovered follows the nearest thumb, while focused and
    // pressed apply only to the active thumb.
    WidgetStates states;
    states.set(WidgetState::disabled, !enabled());
    states.set(WidgetState::hovered, hoveredThumb_ == thumb);
    states.set(WidgetState::focused, keyboardFocus_ && hasActiveFocus() && activeThumb_ == thumb);
    states.set(WidgetState::pressed, dragging_ && activeThumb_ == thumb);
    return states;
}

void SliderItem::place() {
    // Nothing is drawn without a look or before the first layout; applyGeometry calls back here
    // once the item is sized.
    if (!resolver_ || !hasLayout()) {
        return;
    }
    WidgetStates base;
    base.set(WidgetState::disabled, !enabled());
    // The track and ticks use the look for the base state; each thumb asks the resolver again
    // below with its own states.
    const SliderLook look = resolver_(base);
    const double y = trackY();
    const double height = metrics_.trackHeight;
    const double start = trackStart();
    placeBar(*inactiveTrack_, start, start + trackLength(), y, height, look.inactiveTrack);

    // The active part runs from the track's start (its end when mirrored) to the thumb, or
    // between a range's thumbs; a secondary value fills the way to it underneath.
    const double from = values_.size() == 2 ? xOf(values_[0]) : xOf(range_.min);
    const double to = xOf(values_.back());
    placeBar(*activeTrack_, std::min(from, to), std::max(from, to), y, height, look.activeTrack);
    // The secondary track shows only on a single-value slider; a range slider hides it.
    if (secondary_ && values_.size() == 1) {
        const double mark = xOf(*secondary_);
        placeBar(*secondaryTrack_, std::min(from, mark), std::max(from, mark), y, height,
                 look.secondaryTrack);
    } else {
        secondaryTrack_->setVisible(false);
    }
    placeTicks(look);

    for (size_t i = 0; i < thumbs_.size(); ++i) {
        const int thumb = int(i);
        const SliderLook own = resolver_(thumbStates(thumb));
        const QPointF center = thumbCenter(thumb);
        // A transparent overlay colour hides the overlay layer instead of drawing it.
        placeCircle(
            *thumbs_[i]->stateLayer, center, metrics_.stateLayerDiameter,
            own.stateLayer.alpha() > 0 ? std::optional(circle(own.stateLayer)) : std::nullopt);
        BoxDecoration body = circle(own.thumb);
        if (own.shadow.alpha() > 0) {
            // Shadows are added only when the look gives a visible shadow colour.
            body.shadows = elevationShadows(kThumbElevation, own.shadow);
        }
        // A thumb over the other one is parted from it by a thin ring.
        const bool overlaps = values_.size() == 2 && thumb == activeThumb_ &&
                              std::abs(xOf(values_[0]) - xOf(values_[1])) < metrics_.thumbDiameter;
        // Example: with a thumb diameter of 20, thumbs 12 px apart overlap, so the active one gets
        // the ring if the look has an outline colour.
        if (overlaps && own.thumbOutline.alpha() > 0) {
            body.border = Border::all(BorderSide{own.thumbOutline, kOverlapOutlineWidth, 1.0});
        }
        placeCircle(*thumbs_[i]->thumb, center, metrics_.thumbDiameter, body);
        // The active thumb sits half a level above the other, so the thumb in use is on top when
        // they overlap.
        thumbs_[i]->thumb->setZ(kThumbZ + (thumb == activeThumb_ ? 0.5 : 0));
    }

    // The ring surrounds the overlay circle, pulled in by its line width, when the kind has an
    // overlay; otherwise it surrounds the thumb with a gap of 2.
    if (keyboardFocus_ && hasActiveFocus() && enabled()) {
        const QPointF center = thumbCenter(activeThumb_);
        const double diameter =
            metrics_.stateLayerDiameter > 0 ? metrics_.stateLayerDiameter : metrics_.thumbDiameter;
        const double gap = metrics_.stateLayerDiameter > 0 ? -FocusRingItem::lineWidth : 2;
        focusRing_->surroundRound(
            QRectF(center - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter)),
            focusRingColor_, gap);
    } else {
        focusRing_->setVisible(false);
    }
    placeLabel(look);
}

void SliderItem::placeTicks(const SliderLook& look) {
    // No divisions means no ticks.
    const int divisions = range_.divisions.value_or(0);
    const double length = trackLength();
    const double size = metrics_.tickSize;
    // Ticks show only if each division spans at least three tick sizes. Example: 10 divisions on a
    // 200 px track with 4 px ticks give 20 ≥ 12, so they are shown; 100 divisions give 2, so they
    // are hidden.
    const bool shown = divisions > 0 && size > 0 && length / divisions >= kMinTickSpacing * size;
    // One tick per division boundary, both ends included, which makes divisions + 1.
    const size_t count = shown ? size_t(divisions) + 1 : 0;
    // Tick layers are only ever added; the extras are hidden below and kept for reuse.
    while (ticks_.size() < count) {
        ticks_.push_back(layer(this, kTickZ));
    }
    const double from = values_.size() == 2 ? xOf(values_[0]) : xOf(range_.min);
    const double to = xOf(values_.back());
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    for (size_t i = 0; i < ticks_.size(); ++i) {
        if (i >= count) {
            ticks_[i]->setVisible(false);
            continue;
        }
        // Evenly spaced ticks sit at the same places with or without mirroring, and the active
        // test below works on x, so mirroring still colours the right ticks.
        const double x = trackStart() + length * double(i) / divisions;
        // Half a pixel of slack lets a tick under a thumb's centre count as active despite
        // rounding.
        const bool active = x >= low - 0.5 && x <= high + 0.5;
        const QColor& color = active ? look.activeTick : look.inactiveTick;
        placeCircle(*ticks_[i], {x, trackY()}, size,
                    color.alpha() > 0 ? std::optional(circle(color)) : std::nullopt);
    }
}

void SliderItem::placeLabel(const SliderLook& look) {
    // The bubble shows only with a label function, while enabled, for a kind with a label height,
    // and while dragging or keyboard-focused.
    const bool shown = labelText_ && enabled() && metrics_.labelHeight > 0 &&
                       (dragging_ || (keyboardFocus_ && hasActiveFocus()));
    bubble_->setVisible(shown);
    bubbleText_->setVisible(shown);
    if (!shown) {
        return;
    }
    TextStyle style = labelStyle_;
    style.color = look.labelText;
    // Stored so that shownLabel can return it.
    bubbleLabel_ = labelText_(activeThumb_, values_[activeThumb_]);
    bubbleText_->setText(bubbleLabel_, style);
    const QSizeF text = bubbleText_->layout(BoxConstraints{});
    const double height = metrics_.labelHeight;
    // The pill is at least as wide as it is tall, so short text gives a circle.
    const double width = std::max(height, text.width() + 2 * kBubbleTextPadding);
    const QPointF thumb = thumbCenter(activeThumb_);
    // The bubble is centred over the active thumb and lifted above the thumb's top by the gap.
    // Example: a thumb at y 24 with diameter 20 and a 28 px label gives a box top of 24 − 10 − 6 −
    // 28 = −20.
    const QRectF box(thumb.x() - width / 2,
                     thumb.y() - metrics_.thumbDiameter / 2 - kBubbleGap - height, width, height);
    BoxDecoration pill;
    pill.color = look.labelContainer;
    pill.borderRadius = BorderRadius{height / 2, height / 2, height / 2, height / 2};
    bubble_->setDecoration(pill);
    bubble_->setPosition(box.topLeft());
    bubble_->setSize(box.size());
    // The text is centred in the pill using its laid-out size.
    bubbleText_->setPosition(box.center() - QPointF(text.width() / 2, text.height() / 2));
}
