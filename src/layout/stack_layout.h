#pragma once

#include "layout/alignment.h"
#include "layout/intrinsic_extent.h"
#include "layout/layout_box.h"
#include "layout/layout_types.h"

struct StackSettings {
    // Where children that are not positioned sit; top-start by default.
    Alignment alignment = Alignment::topStart();
    StackFit fit = StackFit::Loose;
    TextDirection textDirection = TextDirection::LeftToRight;

    bool operator==(const StackSettings&) const = default;
};

// Children on top of each other, the first lowest. Children that are not positioned size the
// stack (the largest of them, within the constraints) and are placed by the alignment; a stack
// without them takes the largest bounded size. Positioned children are then placed by their
// edges: both opposite edges fix the extent, an edge alone places the child from that side,
// and an axis without edges falls back to the alignment.
//
// The expand fit on an unbounded axis is an error (recorded); the stack then fits loosely.
class StackLayout : public LayoutBox {
public:
    const StackSettings& settings() const { return settings_; }
    void setSettings(const StackSettings& settings);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;

private:
    BoxConstraints nonPositionedConstraints(const BoxConstraints& constraints);
    void placePositioned(LayoutBox& child, QSizeF stackSize);
    double largestIntrinsic(Axis axis, double otherExtent, IntrinsicBound bound) const;

    StackSettings settings_;
};
