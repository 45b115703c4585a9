#pragma once

#include <QColor>
#include <QQuickItem>
#include <optional>

#include "animation/looping_animation.h"
#include "layout/layout_box.h"
#include "layout/layout_types.h"
#include "style/geometry.h"

struct LinearProgressSettings {
    // None: the indeterminate animation.
    std::optional<double> value;
    double minHeight = 4;
    QColor color;
    QColor trackColor;
    BorderRadius borderRadius;
    // Space between the indicator and the track; 0 runs the track under the indicator.
    double trackGap = 0;
    // A dot at the track's end showing where the bar stops; radius 0 draws none.
    QColor stopIndicatorColor;
    double stopIndicatorRadius = 0;
    TextDirection textDirection = TextDirection::LeftToRight;
    bool operator==(const LinearProgressSettings&) const = default;
};

// The Material linear progress indicator: the full available width, "minHeight" tall. The
// track, the indicator lines and the stop dot are anti-aliased meshes of coloured triangles
// (one shared kind of material), so a page of bars draws in one batch.
class LinearProgressItem final : public QQuickItem, public LayoutBox {
public:
    // One cycle of the indeterminate animation (ms).
    static constexpr int kIndeterminateCycleMs = 1800;

    LinearProgressItem();
    void setSettings(const LinearProgressSettings& settings);
    bool isAnimating() const { return animation_.isRunning(); }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void applyGeometry() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    LinearProgressSettings settings_;
    LoopingAnimation animation_{kIndeterminateCycleMs, [this] { update(); }};
};
