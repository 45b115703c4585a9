#pragma once

#include <memory>

#include "items/activatable_item.h"

class DecorationItem;
class FocusRingItem;
class IconItem;

// The round expand button of an expansion panel: a chevron that points down while the panel is
// collapsed and turns over as it opens, in a 48 square with a circular state layer. It takes
// Tab focus and activates with a click, Space or Enter while enabled.
class ExpandButtonItem final : public ActivatableItem {
public:
    static constexpr double kSize = 48;
    static constexpr double kIconSize = 24;

    ExpandButtonItem();
    ~ExpandButtonItem() override;

    void setColors(const QColor& icon, const QColor& stateLayer, const QColor& focusRing);
    // 0 collapsed, 1 expanded.
    void setTurn(double fraction);
    bool showsFocusRing() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double) const override { return kSize; }
    double computeMaxIntrinsicWidth(double) const override { return kSize; }
    double computeMinIntrinsicHeight(double) const override { return kSize; }
    double computeMaxIntrinsicHeight(double) const override { return kSize; }
    void applyGeometry() override;
    void statesChanged() override;
    QPointF splashCenter(QPointF) const override { return {kSize / 2, kSize / 2}; }

private:
    QColor focusRingColor_;
    std::unique_ptr<IconItem> icon_;
    std::unique_ptr<FocusRingItem> focusRing_;
};
