#pragma once

#include <QCursor>
#include <functional>
#include <memory>
#include <optional>

#include "items/pressable_item.h"
#include "style/widget_state.h"

class InkItem;

// A layout item that behaves like a desktop button: a click, or Space or Enter while it has
// focus, activates it; it takes focus with Tab; it tracks its hovered, focused, pressed and
// disabled states and shows them in its ink. A disabled item (no activation) takes no input and
// no focus, unless it asks to stay focusable. Buttons, toggles and tiles draw on top of it; they
// hear every change of state.
class ActivatableItem : public PressableItem<LayoutBox> {
public:
    struct Callbacks {
        // A click or a keyboard activation. None: disabled.
        std::function<void()> onActivate;
        std::function<void()> onLongPress;
        std::function<void(bool entered)> onHover;
        std::function<void(bool focused)> onFocusChanged;
        // Takes focus (Tab, "autofocus") even without activation: a list tile that is not
        // clickable still reports its focus.
        bool focusableWhenInert = false;
    };

    ActivatableItem();
    ~ActivatableItem() override;

    void setCallbacks(Callbacks callbacks);
    WidgetStates states() const { return states_; }
    bool isInkActive() const;

protected:
    // Called after any state changed (not for a state set to what it was).
    virtual void statesChanged() = 0;
    void setState(WidgetState state, bool on);
    // Focus that came from the keyboard or the server, not from a click: it shows a ring.
    bool hasKeyboardFocus() const {
        return keyboardFocus_ && states_.contains(WidgetState::focused);
    }
    InkItem& ink() { return *ink_; }
    // Where a press's splash starts: the press point, unless the item says otherwise.
    virtual QPointF splashCenter(QPointF pressedAt) const { return pressedAt; }
    // The cursor over an enabled item; none: the pointing hand.
    void setClickCursor(std::optional<Qt::CursorShape> cursor);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void installPointerCallbacks();

    Callbacks callbacks_;
    WidgetStates states_;
    std::unique_ptr<InkItem> ink_;
    std::optional<Qt::CursorShape> cursor_;
    bool keyboardFocus_ = false;
};
