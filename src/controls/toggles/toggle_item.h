#pragma once

#include <QAccessible>
#include <QPointer>
#include <functional>
#include <memory>

#include "controls/toggles/toggle_look.h"
#include "items/activatable_item.h"

class FocusRingItem;
class QQuickScale;
class ToggleIndicatorItem;

// A toggle with its optional label: the drawn part (`ToggleIndicatorItem`) and the label in one
// row, the label on the right or the left. The whole row is one button (`ActivatableItem`) for
// the pointer, the keyboard and assistive technology: a click anywhere, or Space or Enter while
// it has focus, activates it. Focus from the keyboard shows a ring; the Material state layer
// (hover, focus, press) is a circle around the drawn part.
//
// With a label the row takes the width it is offered, unless it is told to hug its content.
// When fitted, the row is laid out at its natural size and stretched to the size it is given
// (a toggle with a "width" or "height").
class ToggleItem final : public ActivatableItem {
public:
    using LookResolver = std::function<ToggleLook(WidgetStates)>;

    ToggleItem();
    ~ToggleItem() override;

    ToggleIndicatorItem& indicator() { return *indicator_; }
    void setKind(ToggleKind kind);
    void setResolver(LookResolver resolver);
    void setSelected(bool selected);
    void setError(bool error);
    void setFocusRingColor(const QColor& color);
    // The label's item and node, or none; placed after (or before) the drawn part.
    void setLabel(ItemNode label, bool labelFirst, bool hugContent);
    void setFitted(bool fitted);
    // Announced with this role (check box, radio button), checked as selected.
    void setAccessible(QAccessible::Role role, const QString& name);

    bool showsFocusRing() const;
    // The drawn part's rectangle in the item (unscaled); tests.
    QRectF indicatorRect() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void applyGeometry() override;
    void statesChanged() override;
    // The splash grows from the drawn part's centre wherever the row was pressed.
    QPointF splashCenter(QPointF) const override;

private:
    void placeDecorations();

    ToggleKind kind_ = ToggleKind::checkbox;
    ToggleMetrics metrics_;
    LookResolver resolver_;
    QColor focusRingColor_;
    bool labelFirst_ = false;
    bool hugContent_ = false;
    bool fitted_ = false;
    // The row's natural size, before fitting.
    QSizeF natural_;
    QPointF indicatorAt_;
    // Everything drawn, under one scale for fitting.
    std::unique_ptr<QQuickItem> content_;
    std::unique_ptr<QQuickScale> scale_;
    std::unique_ptr<ToggleIndicatorItem> indicator_;
    std::unique_ptr<FocusRingItem> focusRing_;
    QPointer<QQuickItem> label_;
};
