#pragma once

#include <QColor>
#include <QQuickPaintedItem>

#include "layout/layout_box.h"
#include "animation/looping_animation.h"

struct ActivityIndicatorSettings {
    double radius = 10;
    bool animating = true;
    QColor color;
    bool operator==(const ActivityIndicatorSettings&) const = default;
};

// The iOS-style activity indicator: twelve rounded ticks round a circle, fading behind the
// brightest one, which steps round once a second while animating. A square of twice the radius.
class ActivityIndicatorItem final : public QQuickPaintedItem, public LayoutBox {
public:
    static constexpr int kTickCount = 12;
    static constexpr int kCycleMs = 1000;

    ActivityIndicatorItem();
    void setSettings(const ActivityIndicatorSettings& settings);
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
    double diameter() const { return settings_.radius * 2; }

    ActivityIndicatorSettings settings_;
    LoopingAnimation animation_{kCycleMs, [this] { update(); }};
};
