#pragma once

#include <functional>
#include <memory>

#include "controls/buttons/button_look.h"
#include "controls/buttons/button_style_resolver.h"
#include "items/pressable_item.h"

class DecorationItem;
class InkItem;

// The body that every button kind draws: its shaped, raised background, the ink of its
// interaction states, a focus ring, and one content item (the label row) laid out inside the
// look's padding, at least the look's minimum size, at the look's alignment.
//
// It tracks hovered, focused, pressed, selected and disabled, resolves its look for them on
// every change, and behaves like a desktop button: it takes focus with Tab and activates with
// Space or Enter as with a click. A disabled body takes no input and no focus.
class ButtonBodyItem final : public PressableItem<LayoutBox> {
public:
    struct Callbacks {
        // A click or a keyboard activation. None: the button is disabled.
        std::function<void()> onActivate;
        std::function<void()> onLongPress;
        std::function<void(bool entered)> onHover;
        std::function<void(bool focused)> onFocusChanged;
    };
    // A control's own attributes laid over the resolved look ("bgColor", "iconColor", ...).
    using LookAdjuster = std::function<void(ButtonLook& look, WidgetStates states)>;

    ButtonBodyItem();
    ~ButtonBodyItem() override;

    void setResolver(ButtonStyleResolver resolver, LookAdjuster adjuster = {});
    void setCallbacks(Callbacks callbacks);
    void setSelected(bool selected);
    // Told of every new look, to color the content.
    void setOnLookChanged(std::function<void(const ButtonLook&)> onLookChanged);
    // The one layout child; none empties the body.
    void setContent(ItemNode content);
    // Announced to assistive technology with the role of a button.
    void setAccessibleName(const QString& name);

    // The style of text in a child control shown as the label ("content", "label"): the label's
    // style in the foreground of the body at rest, selected as it is, disabled as asked.
    TextStyle childTextStyle(bool disabled) const;

    WidgetStates states() const { return states_; }
    const ButtonLook& look() const { return look_; }
    bool showsFocusRing() const;
    bool isInkActive() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;
    void applyGeometry() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setState(WidgetState state, bool on);
    void refreshLook();
    ButtonLook lookFor(WidgetStates states) const;
    void applyShape();
    void installPointerCallbacks();
    double intrinsic(bool horizontal, bool maximum, double other) const;

    ButtonStyleResolver resolver_;
    LookAdjuster adjuster_;
    Callbacks callbacks_;
    std::function<void(const ButtonLook&)> onLookChanged_;
    ButtonLook look_;
    WidgetStates states_;
    std::unique_ptr<DecorationItem> background_;
    std::unique_ptr<InkItem> ink_;
    std::unique_ptr<DecorationItem> focusRing_;
    QQuickItem* content_ = nullptr;
    bool keyboardFocus_ = false;
};
