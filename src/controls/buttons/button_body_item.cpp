/*
 * Implements the body shared by the button kinds. It keeps the interaction states and asks the
 * resolver, plus an optional adjuster, for the look those states produce. It draws that look with
 * a background decoration, an ink item and a focus ring around one content child. Pointer, focus
 * and key events change the states through setState, which re-resolves the look in refreshLook.
 * refreshLook asks for layout, reinstalls the pointer callbacks or reports the look only when the
 * relevant values changed. Geometry changes re-run applyShape, so the decorations follow the size.
 * The button is enabled exactly when onActivate is set.
 */
#include "controls/buttons/button_body_item.h"

#include <private/qquickaccessibleattached_p.h>

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>

#include "items/decoration_item.h"
#include "painting/material_elevation.h"
#include "style/elevation_tint.h"
#include "items/ink_item.h"
#include "layout/child_baseline.h"
#include "style/insets_margins.h"

namespace {

constexpr double kFocusRingWidth = 2;
constexpr double kFocusRingGap = 2;

bool isActivationKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Select;
}

Border uniformBorder(const BorderSide& side) {
    return Border{side, side, side, side};
}

// The corner radius of a shape on a box of `size`.
BorderRadius cornerRadii(const OutlinedBorder& shape, QSizeF size) {
    switch (shape.kind) {
        case OutlinedShapeKind::stadium:
        case OutlinedShapeKind::circle: {
            // Half the shorter side. Example: a 120×40 stadium gets radius 20 on every corner.
            const double half = std::min(size.width(), size.height()) / 2;
            return {half, half, half, half};
        }
        default:
            // Every other shape keeps its own radii, whatever the size.
            return shape.radius;
    }
}

}  // namespace

ButtonBodyItem::ButtonBodyItem()
    : background_(std::make_unique<DecorationItem>()),
      ink_(std::make_unique<InkItem>()),
      focusRing_(std::make_unique<DecorationItem>()) {
    background_->setParentItem(this);
    ink_->setParentItem(this);
    focusRing_->setParentItem(this);
    focusRing_->setVisible(false);
    setFlag(ItemIsFocusScope, false);
    // Uses the default resolver (text kind, no style) until setResolver is called.
    refreshLook();
    // There is no onActivate yet, so this installs empty pointer callbacks.
    installPointerCallbacks();
}

ButtonBodyItem::~ButtonBodyItem() = default;

void ButtonBodyItem::setResolver(ButtonStyleResolver resolver, LookAdjuster adjuster) {
    resolver_ = std::move(resolver);
    adjuster_ = std::move(adjuster);
    refreshLook();
}

void ButtonBodyItem::setCallbacks(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    // Having onActivate is what makes the button enabled; there is no separate enabled flag.
    const bool enabled = static_cast<bool>(callbacks_.onActivate);
    setActiveFocusOnTab(enabled);
    // Drops focus on disable, so a disabled button is left without focus.
    if (!enabled && hasActiveFocus()) {
        setFocus(false);
    }
    states_.set(WidgetState::disabled, !enabled);
    // Hover and press are cleared directly, without setState, because the single refreshLook below
    // covers them.
    if (!enabled) {
        states_.set(WidgetState::hovered, false);
        states_.set(WidgetState::pressed, false);
        ink_->setHovered(false);
        ink_->release();
    }
    installPointerCallbacks();
    refreshLook();
}

void ButtonBodyItem::installPointerCallbacks() {
    PointerCallbacks pointer;
    if (callbacks_.onActivate) {
        // Reads callbacks_ at tap time, so a tap calls whichever onActivate is current.
        pointer.onTap = [this] { callbacks_.onActivate(); };
        pointer.onLongPress = callbacks_.onLongPress;
        pointer.onHover = [this](bool entered) {
            ink_->setHovered(entered);
            setState(WidgetState::hovered, entered);
            if (callbacks_.onHover) {
                callbacks_.onHover(entered);
            }
        };
        pointer.onPressChanged = [this](bool pressed, QPointF at) {
            if (pressed) {
                ink_->press(at);
            } else {
                ink_->release();
            }
            setState(WidgetState::pressed, pressed);
        };
        pointer.clickCursor = true;
    }
    setPointerCallbacks(std::move(pointer));
    // The cursor is set only for an enabled button whose look names one.
    if (look_.cursor && callbacks_.onActivate) {
        setCursor(toQtCursorShape(*look_.cursor));
    }
}

void ButtonBodyItem::setSelected(bool selected) {
    setState(WidgetState::selected, selected);
}

void ButtonBodyItem::setOnLookChanged(std::function<void(const ButtonLook&)> onLookChanged) {
    onLookChanged_ = std::move(onLookChanged);
    if (onLookChanged_) {
        onLookChanged_(look_);
    }
}

void ButtonBodyItem::setContent(ItemNode content) {
    LayoutBox* current = firstChild();
    // When the same content is already in place, nothing changes and no layout is requested.
    if (current == content.node && content_ == content.item) {
        return;
    }
    if (current != nullptr) {
        removeChild(current);
    }
    // Unparented only while it is still this item's child, so an item already moved elsewhere is
    // left alone.
    if (content_ != nullptr && content_->parentItem() == this) {
        content_->setParentItem(nullptr);
    }
    content_ = content.item;
    if (content) {
        insertChild(content.node);
        content.item->setParentItem(this);
        // Stacked just above the ink, so the splash draws under the content, the background under
        // both, and the focus ring stays on top.
        content.item->stackAfter(ink_.get());
    }
    markNeedsLayout();
}

void ButtonBodyItem::setAccessibleName(const QString& name) {
    // The attached type exists once Qt Quick's QML types are registered (the shell's engine
    // imports QtQuick); without it there is no accessibility to speak to.
    auto* accessible = qobject_cast<QQuickAccessibleAttached*>(
        qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, true));
    if (accessible == nullptr) {
        return;
    }
    accessible->setRole(QAccessible::Button);
    accessible->setName(name);
}

bool ButtonBodyItem::showsFocusRing() const {
    return focusRing_->isVisible();
}

bool ButtonBodyItem::isInkActive() const {
    return ink_->isActive();
}

void ButtonBodyItem::setState(WidgetState state, bool on) {
    // A state that does not change does not re-resolve the look.
    if (states_.contains(state) == on) {
        return;
    }
    states_.set(state, on);
    refreshLook();
}

TextStyle ButtonBodyItem::childTextStyle(bool disabled) const {
    WidgetStates states;
    // Only selection is carried over, so a child's text style does not follow hover, focus or
    // press.
    states.set(WidgetState::selected, states_.contains(WidgetState::selected));
    states.set(WidgetState::disabled, disabled);
    return labelTextStyle(lookFor(states));
}

ButtonLook ButtonBodyItem::lookFor(WidgetStates states) const {
    ButtonLook look = resolver_.resolve(states);
    // The adjuster edits the look for the same states after the style has been laid over the
    // defaults.
    if (adjuster_) {
        adjuster_(look, states);
    }
    return look;
}

void ButtonBodyItem::refreshLook() {
    // Kept for comparison, so only changed values trigger layout, a cursor reinstall or the look
    // callback.
    const ButtonLook previous = look_;
    look_ = lookFor(states_);
    // The ink shows each state's overlay, whatever state the button is in now.
    const auto overlayWith = [this](WidgetState state) {
        WidgetStates states = states_;
        states.set(state);
        return lookFor(states).overlay;
    };
    const QColor pressed = overlayWith(WidgetState::pressed);
    // The pressed overlay fills the first and last slots; the hovered and focused overlays fill
    // the middle ones.
    ink_->setColors(
        {pressed, overlayWith(WidgetState::hovered), overlayWith(WidgetState::focused), pressed});
    // Only the pressed state changes the opacity, to the look's pressedOpacity.
    setOpacity(states_.contains(WidgetState::pressed) ? look_.pressedOpacity : 1.0);
    // Colors and shape need no layout; only padding, minimum size and alignment change the size or
    // the child's offset.
    if (look_.padding != previous.padding || look_.minimumSize != previous.minimumSize ||
        look_.alignment != previous.alignment) {
        markNeedsLayout();
    }
    if (look_.cursor != previous.cursor) {
        installPointerCallbacks();
    }
    applyShape();
    // ButtonLook's operator== compares every field, so any change reaches the listener, and
    // nothing is sent when the look is unchanged.
    if (onLookChanged_ && !(look_ == previous)) {
        onLookChanged_(look_);
    }
}

void ButtonBodyItem::applyShape() {
    const QSizeF box(width(), height());
    BoxDecoration decoration;
    // A fully transparent background draws no fill, whatever the tint.
    if (look_.background.alpha() > 0) {
        decoration.color = applySurfaceTint(look_.background, look_.surfaceTint, look_.elevation);
    }
    if (look_.side && look_.side->width > 0) {
        decoration.border = uniformBorder(*look_.side);
    }
    decoration.shadows = elevationShadows(look_.elevation, look_.shadow);
    // The radii are computed from the current size, so a stadium's rounding follows resizes
    // through applyGeometry.
    const BorderRadius radii = cornerRadii(look_.shape, box);
    if (look_.shape.kind == OutlinedShapeKind::circle) {
        decoration.shape = BoxShape::circle;
    } else {
        decoration.borderRadius = radii;
    }
    // With no fill, no border and no shadow, the background item gets no decoration at all.
    const bool visible = decoration.color || decoration.border || !decoration.shadows.empty();
    background_->setDecoration(visible ? std::optional<BoxDecoration>(decoration) : std::nullopt);
    background_->setSize(box);
    ink_->setSize(box);
    // The ink takes a single radius, the top-left corner's.
    ink_->setRadius(radii.topLeft);

    // The ring shows only while the body is focused and that focus did not come from the mouse.
    const bool ring = keyboardFocus_ && states_.contains(WidgetState::focused);
    focusRing_->setVisible(ring);
    if (ring) {
        BoxDecoration outline;
        outline.border = uniformBorder(BorderSide{look_.focusRing, kFocusRingWidth, 1.0});
        const double grow = kFocusRingGap;
        // Each ring corner grows by the gap, so the ring stays parallel to the shape. Example:
        // radius 20 and gap 2 give a ring radius of 22, on a box 4 larger each way and offset by
        // -2.
        outline.borderRadius = BorderRadius{radii.topLeft + grow, radii.topRight + grow,
                                            radii.bottomLeft + grow, radii.bottomRight + grow};
        focusRing_->setDecoration(outline);
        focusRing_->setPosition({-grow, -grow});
        focusRing_->setSize(box.grownBy({grow, grow, grow, grow}));
    }
}

QSizeF ButtonBodyItem::performLayout(const BoxConstraints& constraints) {
    const QMarginsF padding = toMargins(look_.padding);
    const QSizeF padded(padding.left() + padding.right(), padding.top() + padding.bottom());
    QSizeF childSize;
    LayoutBox* child = firstChild();
    if (child != nullptr) {
        // The child is laid out loosely inside the constraints minus the padding, so it may end up
        // smaller than that room.
        childSize = child->layout(constraints.deflate(padding).loosen());
    }
    // The child plus padding, but at least the look's minimum size. Example: a 40×20 label with 24
    // on each side and 8 above and below wants max(64, 88) = 88 by max(40, 36) = 40.
    const QSizeF wanted(std::max(look_.minimumSize.width(), childSize.width() + padded.width()),
                        std::max(look_.minimumSize.height(), childSize.height() + padded.height()));
    const QSizeF size = constraints.constrain(wanted);
    if (child != nullptr) {
        // The room left inside the padding after the size is constrained, never negative; the
        // child is aligned within it.
        const QSizeF inner(std::max(0.0, size.width() - padded.width()),
                           std::max(0.0, size.height() - padded.height()));
        child->setOffset(
            QPointF(padding.left(), padding.top()) +
            look_.alignment.offsetWithin(inner, childSize, TextDirection::LeftToRight));
    }
    return size;
}

// Shared by the four intrinsic queries, with the same padding and minimum size as performLayout;
// `other` is the given extent on the other axis.
double ButtonBodyItem::intrinsic(bool horizontal, bool maximum, double other) const {
    const LayoutBox* child = firstChild();
    const EdgeInsets& padding = look_.padding;
    if (horizontal) {
        const double content =
            child ? (maximum ? child->maxIntrinsicWidth(other) : child->minIntrinsicWidth(other))
                  : 0;
        return std::max(look_.minimumSize.width(), content + padding.left + padding.right);
    }
    const double content =
        child ? (maximum ? child->maxIntrinsicHeight(other) : child->minIntrinsicHeight(other)) : 0;
    return std::max(look_.minimumSize.height(), content + padding.top + padding.bottom);
}

double ButtonBodyItem::computeMinIntrinsicWidth(double height) const {
    return intrinsic(true, false, height);
}

double ButtonBodyItem::computeMaxIntrinsicWidth(double height) const {
    return intrinsic(true, true, height);
}

double ButtonBodyItem::computeMinIntrinsicHeight(double width) const {
    return intrinsic(false, false, width);
}

double ButtonBodyItem::computeMaxIntrinsicHeight(double width) const {
    return intrinsic(false, true, width);
}

std::optional<double> ButtonBodyItem::computeBaseline() const {
    return firstChildBaseline(*this);
}

void ButtonBodyItem::applyGeometry() {
    // The base geometry is applied first, so applyShape reads the new width and height.
    PressableItem<LayoutBox>::applyGeometry();
    applyShape();
}

void ButtonBodyItem::focusInEvent(QFocusEvent* event) {
    PressableItem<LayoutBox>::focusInEvent(event);
    // The ring marks focus that came from the keyboard or the server, not from a click.
    keyboardFocus_ = event->reason() != Qt::MouseFocusReason;
    setState(WidgetState::focused, true);
    ink_->setFocused(true);
    if (callbacks_.onFocusChanged) {
        callbacks_.onFocusChanged(true);
    }
}

void ButtonBodyItem::focusOutEvent(QFocusEvent* event) {
    PressableItem<LayoutBox>::focusOutEvent(event);
    keyboardFocus_ = false;
    setState(WidgetState::focused, false);
    ink_->setFocused(false);
    if (callbacks_.onFocusChanged) {
        callbacks_.onFocusChanged(false);
    }
}

void ButtonBodyItem::keyPressEvent(QKeyEvent* event) {
    if (!callbacks_.onActivate || !isActivationKey(event->key()) ||
        (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier) {
        PressableItem<LayoutBox>::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key activates once; its auto-repeats are accepted and ignored.
    if (event->isAutoRepeat()) {
        return;
    }
    // A key activation plays a splash from the centre and releases it at once.
    ink_->press(QPointF(width() / 2, height() / 2));
    ink_->release();
    callbacks_.onActivate();
}
