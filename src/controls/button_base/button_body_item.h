#pragma once

#include <functional>
#include <memory>

#include "controls/button_base/button_look.h"
#include "controls/button_base/button_style_resolver.h"
#include "items/activatable_item.h"

class DecorationItem;
class FocusRingItem;

// The body that every button kind draws: its shaped, raised background, the ink of its
// interaction states, a focus ring, and one content item (the label row) laid out inside the
// look's padding, at least the look's minimum size, at the look's alignment.
//
// It behaves like a desktop button (`ActivatableItem`), and resolves its look for its hovered,
// focused, pressed, selected and disabled states on every change.
class ButtonBodyItem final : public ActivatableItem {
public:
    // A control's own attributes laid over the resolved look ("bgColor", "iconColor", ...).
    using LookAdjuster = std::function<void(ButtonLook& look, WidgetStates states)>;

    ButtonBodyItem();
    ~ButtonBodyItem() override;

    void setResolver(ButtonStyleResolver resolver, LookAdjuster adjuster = {});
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

    const ButtonLook& look() const { return look_; }
    bool showsFocusRing() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;
    void applyGeometry() override;
    void statesChanged() override;

private:
    void refreshLook();
    ButtonLook lookFor(WidgetStates states) const;
    void applyShape();
    double intrinsic(bool horizontal, bool maximum, double other) const;

    ButtonStyleResolver resolver_;
    LookAdjuster adjuster_;
    std::function<void(const ButtonLook&)> onLookChanged_;
    ButtonLook look_;
    std::unique_ptr<DecorationItem> background_;
    std::unique_ptr<FocusRingItem> focusRing_;
    QQuickItem* content_ = nullptr;
};
