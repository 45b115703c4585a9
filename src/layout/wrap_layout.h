#pragma once

#include <vector>

#include "layout/intrinsic_extent.h"
#include "layout/layout_box.h"
#include "layout/layout_types.h"

struct WrapSettings {
    // Direction of the runs: horizontal runs stack vertically, and the other way round.
    Axis direction = Axis::Horizontal;
    // Placement of children within a run along it.
    MainAxisAlignment alignment = MainAxisAlignment::Start;
    double spacing = 0;
    // Placement of the runs across them, and the gap between runs.
    MainAxisAlignment runAlignment = MainAxisAlignment::Start;
    double runSpacing = 0;
    WrapCrossAlignment crossAxisAlignment = WrapCrossAlignment::Start;
    TextDirection textDirection = TextDirection::LeftToRight;
    VerticalDirection verticalDirection = VerticalDirection::Down;

    bool operator==(const WrapSettings&) const = default;
};

// Children in runs: a child that would pass the main-axis limit starts a new run. The layout
// takes the extent of its longest run and the sum of its runs (with run spacing), within the
// constraints. An unbounded main axis makes a single run.
class WrapLayout : public LayoutBox {
public:
    const WrapSettings& settings() const { return settings_; }
    void setSettings(const WrapSettings& settings);

    // Number of runs of the last layout.
    int runCount() const { return static_cast<int>(runs_.size()); }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;

private:
    struct Run {
        double mainExtent = 0;
        double crossExtent = 0;
        std::size_t firstChild = 0;
        std::size_t childCount = 0;
    };

    void placeRun(const Run& run, double runCrossOffset, double containerMain);
    // Longest single child (minimum) or the whole line (maximum) along the runs.
    double intrinsicMain(double crossExtent, IntrinsicBound bound) const;
    // Extent of the runs the children form within `mainExtent`, from their intrinsic sizes.
    double intrinsicCross(double mainExtent) const;

    WrapSettings settings_;
    std::vector<Run> runs_;  // reused across layouts
};
