#pragma once

#include <QColor>
#include <memory>

#include "items/activatable_item.h"

class FocusRingItem;

// A flat Material action on a message (a snack bar's action, its close button): its label
// (a text or an icon) centred with room around it, the state layers of its label's color, and
// a focus ring.
class MessageActionItem final : public ActivatableItem {
public:
    MessageActionItem();
    ~MessageActionItem() override;

    // `minSize` is the smallest the action is; `horizontalPadding` the room beside the label.
    void setLabel(ItemNode label, QSizeF minSize, double horizontalPadding, double radius);
    // The label's color; the state layers are made of it.
    void setColor(const QColor& color);

protected:
    void statesChanged() override;
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicWidth(double height) const override;
    void applyGeometry() override;

private:
    void showState();

    ItemNode label_;
    QSizeF minSize_;
    double padding_ = 0;
    double radius_ = 0;
    QColor color_;
    std::unique_ptr<FocusRingItem> focusRing_;
};
