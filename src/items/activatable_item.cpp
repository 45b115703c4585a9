/*
 * Gives a layout item button behaviour. The callbacks decide whether the item is enabled, which
 * means having an activation. installPointerCallbacks rebuilds the pointer handlers from the
 * current callbacks and cursor, so it reruns whenever either changes. The hovered, pressed,
 * focused and disabled states live in one set. setState reports only real changes to the subclass
 * through statesChanged. The ink child mirrors hover, press and focus.
 */
#include "items/activatable_item.h"

#include <QKeyEvent>

#include "items/ink_item.h"

namespace {

bool isActivationKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Select;
}

}  // namespace

ActivatableItem::ActivatableItem() : ink_(std::make_unique<InkItem>()) {
    ink_->setParentItem(this);
    // With the focus-scope flag off, focus lands on the item itself and not on a child inside it.
    setFlag(ItemIsFocusScope, false);
    // At construction the callbacks are empty, so no tap, hover or press handlers are installed
    // until setCallbacks.
    installPointerCallbacks();
}

ActivatableItem::~ActivatableItem() = default;

void ActivatableItem::setCallbacks(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    const bool enabled = static_cast<bool>(callbacks_.onActivate);
    const bool focusable = enabled || callbacks_.focusableWhenInert;
    setActiveFocusOnTab(focusable);
    // An item that can no longer take focus gives up focus it already holds.
    if (!focusable && hasActiveFocus()) {
        setFocus(false);
    }
    states_.set(WidgetState::disabled, !enabled);
    // Disabling clears hover, press and the ink, so the item does not stay stuck in a pressed or
    // hovered state.
    if (!enabled) {
        states_.set(WidgetState::hovered, false);
        states_.set(WidgetState::pressed, false);
        ink_->setHovered(false);
        ink_->release();
    }
    installPointerCallbacks();
    // statesChanged is called here even when no state changed, since the callbacks themselves may
    // have.
    statesChanged();
}

bool ActivatableItem::isInkActive() const {
    return ink_->isActive();
}

void ActivatableItem::setState(WidgetState state, bool on) {
    if (states_.contains(state) == on) {
        return;
    }
    states_.set(state, on);
    statesChanged();
}

void ActivatableItem::setClickCursor(std::optional<Qt::CursorShape> cursor) {
    if (cursor == cursor_) {
        return;
    }
    cursor_ = cursor;
    installPointerCallbacks();
}

void ActivatableItem::installPointerCallbacks() {
    PointerCallbacks pointer;
    if (callbacks_.onActivate) {
        // The lambda reads callbacks_ when the tap happens, so it calls whatever onActivate is
        // current at that time.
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
                ink_->press(splashCenter(at));
            } else {
                ink_->release();
            }
            setState(WidgetState::pressed, pressed);
        };
        pointer.clickCursor = true;
    }
    setPointerCallbacks(std::move(pointer));
    // The custom cursor is set only while the item is enabled.
    if (cursor_ && callbacks_.onActivate) {
        setCursor(*cursor_);
    }
}

void ActivatableItem::focusInEvent(QFocusEvent* event) {
    PressableItem<LayoutBox>::focusInEvent(event);
    // Focus from a click shows no ring; focus for any other reason counts as keyboard focus.
    keyboardFocus_ = event->reason() != Qt::MouseFocusReason;
    ink_->setFocused(true);
    setState(WidgetState::focused, true);
    if (callbacks_.onFocusChanged) {
        callbacks_.onFocusChanged(true);
    }
}

void ActivatableItem::focusOutEvent(QFocusEvent* event) {
    PressableItem<LayoutBox>::focusOutEvent(event);
    keyboardFocus_ = false;
    ink_->setFocused(false);
    setState(WidgetState::focused, false);
    if (callbacks_.onFocusChanged) {
        callbacks_.onFocusChanged(false);
    }
}

void ActivatableItem::keyPressEvent(QKeyEvent* event) {
    if (!callbacks_.onActivate || !isActivationKey(event->key()) ||
        (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier) {
        PressableItem<LayoutBox>::keyPressEvent(event);
        return;
    }
    // An auto-repeat is still accepted, so a held key does not travel further, but it does not
    // activate the item again.
    event->accept();
    if (event->isAutoRepeat()) {
        return;
    }
    // A key activation presses and releases the ink at the item's centre, unless splashCenter
    // moves that point.
    ink_->press(splashCenter(QPointF(width() / 2, height() / 2)));
    ink_->release();
    callbacks_.onActivate();
}
