#pragma once

#include "layout/layout_box.h"

// Sizes itself, and its child tightly, to a width/height ratio: as wide as allowed, then
// adjusted to stay within the constraints. Unbounded on both axes it has no size to start
// from, which the layout reports as an infinite size.
class AspectRatioBox : public LayoutBox {
public:
    double aspectRatio() const { return ratio_; }
    // Width divided by height; a ratio that is not positive counts as 1.
    void setAspectRatio(double ratio);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;

private:
    QSizeF sizeFor(const BoxConstraints& constraints) const;

    double ratio_ = 1;
};
