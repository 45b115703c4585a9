#pragma once

#include <QMarginsF>
#include <QQuickPaintedItem>
#include <optional>

#include "layout/layout_box.h"
#include "painting/circular_progress_painter.h"
#include "animation/looping_animation.h"

struct ProgressRingSettings {
    // None: the indeterminate spinner.
    std::optional<double> value;
    CircularProgressLook look;
    // Where the stroke lies on the circle: -1 inside, 0 centred on it, 1 outside.
    double strokeAlign = 0;
    BoxConstraints sizeConstraints;
    QMarginsF padding;
    bool operator==(const ProgressRingSettings&) const = default;
};

// The Material circular progress indicator as a layout leaf. A stroke that lies partly outside
// the circle is painted outside the layout box too, as the item reaches past it.
class ProgressRingItem final : public QQuickPaintedItem, public LayoutBox {
public:
    ProgressRingItem();
    void setSettings(const ProgressRingSettings& settings);
    bool isAnimating() const { return animation_.isRunning(); }
    void paint(QPainter* painter) override;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void applyGeometry() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    // How far the stroke reaches past the layout box.
    double overflow() const;

    ProgressRingSettings settings_;
    LoopingAnimation animation_{kCircularProgressCycleMs, [this] { update(); }};
};
