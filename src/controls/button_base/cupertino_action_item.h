#pragma once

#include <QColor>
#include <memory>

#include "items/activatable_item.h"

class FillItem;
class FocusRingItem;

// One action row of an iOS-style dialog: its label centred, a grey fill while pressed, a ring
// inside it while it has keyboard focus. It fills the room the dialog gives it.
class CupertinoActionItem final : public ActivatableItem {
public:
    CupertinoActionItem();
    ~CupertinoActionItem() override;

    void setLabel(ItemNode label);
    void setColors(const QColor& pressed, const QColor& focusRing);
    // 45 unless set (an action sheet's rows are 56 high).
    void setMinHeight(double height);

protected:
    void statesChanged() override;
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void applyGeometry() override;

private:
    void showState();

    ItemNode label_;
    std::unique_ptr<FillItem> pressedFill_;
    std::unique_ptr<FocusRingItem> focusRing_;
    QColor pressed_;
    QColor focusRingColor_;
    double minHeight_;
};
