#pragma once

#include <QMarginsF>
#include <QRectF>
#include <optional>

#include "layout/alignment.h"
#include "layout/layout_box.h"

struct ContainerSettings {
    QMarginsF margin;
    QMarginsF padding;
    std::optional<double> width;
    std::optional<double> height;
    // When set, the child is laid out loosely and placed at this point; the box then fills the
    // bounded axes.
    std::optional<Alignment> alignment;
    TextDirection textDirection = TextDirection::LeftToRight;
    bool operator==(const ContainerSettings&) const = default;
};

// The general-purpose box: outside in, a margin, a fixed width and height, the decorated area,
// a padding, and the child at an alignment. Without a child and without a fixed size it is as
// large as allowed (nothing on an unbounded axis).
class ContainerBox : public LayoutBox {
public:
    const ContainerSettings& settings() const { return settings_; }
    void setSettings(const ContainerSettings& settings);
    // The decorated area (inside the margin) after the last layout.
    QRectF decorationRect() const { return decorationRect_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;

private:
    double intrinsic(bool horizontal, bool maximum, double other) const;

    ContainerSettings settings_;
    QRectF decorationRect_;
};
