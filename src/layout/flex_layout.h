#pragma once

#include "layout/intrinsic_extent.h"
#include "layout/layout_box.h"
#include "layout/layout_types.h"

struct FlexSettings {
    Axis direction = Axis::Horizontal;
    MainAxisAlignment mainAxisAlignment = MainAxisAlignment::Start;
    MainAxisSize mainAxisSize = MainAxisSize::Max;
    // Baseline aligns text baselines in a horizontal layout and acts as Start in a vertical one.
    CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::Center;
    // Fixed gap between neighbouring children, added to any gap of the alignment.
    double spacing = 0;
    TextDirection textDirection = TextDirection::LeftToRight;
    VerticalDirection verticalDirection = VerticalDirection::Down;

    bool operator==(const FlexSettings&) const = default;
};

// A row or a column. Inflexible children are laid out first with an unbounded main axis; the
// space left (minus the spacing) is shared among flexible children by their flex factors,
// exactly for a tight fit, as an upper limit for a loose one.
//
// Errors (recorded, never thrown): flexible children on an unbounded main axis are laid out
// as inflexible; stretch on an unbounded cross axis acts as Start.
class FlexLayout : public LayoutBox {
public:
    const FlexSettings& settings() const { return settings_; }
    void setSettings(const FlexSettings& settings);

    // How far the children reach beyond the main-axis size after the last layout.
    double overflow() const { return overflow_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;

private:
    double intrinsicMain(double crossExtent, IntrinsicBound bound) const;
    double intrinsicCross(double mainExtent, IntrinsicBound bound) const;
    double crossOffset(const LayoutBox& child, double crossSize, double maxAboveBaseline) const;

    FlexSettings settings_;
    double overflow_ = 0;
};
