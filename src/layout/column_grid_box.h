#pragma once

#include <vector>

#include "layout/layout_box.h"

class ConstrainedBox;

// One child spanning `columns` columns of the grid.
struct ColumnSpan {
    ConstrainedBox* box = nullptr;
    double columns = 0;
    bool operator==(const ColumnSpan&) const = default;
};

struct ColumnGrid {
    double columns = 12;
    // Gap between columns, counted into the widths of the spans.
    double spacing = 0;
    std::vector<ColumnSpan> spans;
    bool operator==(const ColumnGrid&) const = default;
};

// A grid of equal columns across its own maximum width W: one column is
// (W - (columns - 1) * spacing) / columns wide, and a span of n columns gets exactly
// n columns plus n - 1 gaps. It sets those widths on the span boxes, then lays out its single
// child (the flex or wrap layout holding the spans) within its own constraints.
class ColumnGridBox : public LayoutBox {
public:
    const ColumnGrid& grid() const { return grid_; }
    void setGrid(const ColumnGrid& grid);

    // The width of a span of `columns` columns within `maxWidth`; none when unbounded.
    static std::optional<double> spanWidth(const ColumnGrid& grid, double columns, double maxWidth);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;

private:
    ColumnGrid grid_;
};
