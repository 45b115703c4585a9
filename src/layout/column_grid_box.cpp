/*
 * Divides its maximum width into equal columns and sets each span's width as a tight extra width
 * constraint on that span's box. It then lays out its single child within its own constraints and
 * takes the child's size. The widths are set first so they are in place when the child's layout
 * reaches the span boxes. Intrinsic sizes and the baseline pass straight through to the child.
 */
#include "layout/column_grid_box.h"

#include <cmath>

#include "layout/child_baseline.h"
#include "layout/constrained_box.h"

void ColumnGridBox::setGrid(const ColumnGrid& grid) {
    updateSetting(grid_, grid);
}

std::optional<double> ColumnGridBox::spanWidth(const ColumnGrid& grid, double columns,
                                               double maxWidth) {
    // Example: 4 columns with spacing 10 and maxWidth 430 give columns of 100, so a 2-column span
    // is 2 * 100 + 10 = 210. An unbounded maxWidth yields a non-finite width and hence none, and a
    // negative result is floored at 0.
    const double column = (maxWidth - (grid.columns - 1) * grid.spacing) / grid.columns;
    const double width = column * columns + (columns - 1) * grid.spacing;
    if (!std::isfinite(width)) {
        return std::nullopt;
    }
    return std::max(0.0, width);
}

QSizeF ColumnGridBox::performLayout(const BoxConstraints& constraints) {
    for (const ColumnSpan& span : grid_.spans) {
        // Without a width limit there are no columns: the child takes its own width.
        const std::optional<double> width = spanWidth(grid_, span.columns, constraints.maxWidth);
        span.box->setExtraConstraints(BoxConstraints::tightFor(width, std::nullopt));
    }
    if (LayoutBox* child = firstChild()) {
        child->setOffset({0, 0});
        return child->layout(constraints);
    }
    return constraints.smallest();
}

double ColumnGridBox::computeMinIntrinsicWidth(double height) const {
    return firstChild() ? firstChild()->minIntrinsicWidth(height) : 0;
}

double ColumnGridBox::computeMaxIntrinsicWidth(double height) const {
    return firstChild() ? firstChild()->maxIntrinsicWidth(height) : 0;
}

double ColumnGridBox::computeMinIntrinsicHeight(double width) const {
    return firstChild() ? firstChild()->minIntrinsicHeight(width) : 0;
}

double ColumnGridBox::computeMaxIntrinsicHeight(double width) const {
    return firstChild() ? firstChild()->maxIntrinsicHeight(width) : 0;
}

std::optional<double> ColumnGridBox::computeBaseline() const {
    return firstChildBaseline(*this);
}
