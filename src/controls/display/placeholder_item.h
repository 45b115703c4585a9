#pragma once

#include <QColor>

#include "items/layout_item.h"

struct PlaceholderSettings {
    // The size taken on an axis without a limit.
    double fallbackWidth = 400;
    double fallbackHeight = 400;
    QColor color;
    double strokeWidth = 2;
    bool operator==(const PlaceholderSettings&) const = default;
};

// A box with both diagonals drawn, filling what it is given (the fallback size on an unbounded
// axis); with a child it shows the child alone, within the same limits.
class PlaceholderItem final : public LayoutItem<LayoutBox> {
public:
    PlaceholderItem();
    void setSettings(const PlaceholderSettings& settings);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    PlaceholderSettings settings_;
    bool crossed_ = true;
};
