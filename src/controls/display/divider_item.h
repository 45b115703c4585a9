#pragma once

#include <QColor>

#include "items/layout_item.h"
#include "layout/layout_types.h"

struct DividerSettings {
    // The axis the line runs along: horizontal for a divider, vertical for a vertical one.
    Axis axis = Axis::Horizontal;
    // The divider's extent across the line, the line centred in it.
    double extent = 16;
    double thickness = 1;
    // Space before the line's start and after its end, in the reading direction.
    double leadingIndent = 0;
    double trailingIndent = 0;
    QColor color;
    TextDirection textDirection = TextDirection::LeftToRight;
    bool operator==(const DividerSettings&) const = default;
};

// A thin line across the available width (or height), drawn as one scene-graph rectangle.
class DividerItem final : public LayoutItem<LayoutBox> {
public:
    DividerItem();
    const DividerSettings& settings() const { return settings_; }
    void setSettings(const DividerSettings& settings);
    // The line within the item, after layout.
    QRectF lineRect() const;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    bool horizontal() const { return settings_.axis == Axis::Horizontal; }
    double indents() const { return settings_.leadingIndent + settings_.trailingIndent; }

    DividerSettings settings_;
};
