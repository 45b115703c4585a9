#pragma once

#include "layout/layout_box.h"

// Narrows the constraints of its child by extra limits, kept within its own ("width" and
// "height" of a control: tight extra limits on the given axes).
class ConstrainedBox : public LayoutBox {
public:
    const BoxConstraints& extraConstraints() const { return extra_; }
    void setExtraConstraints(const BoxConstraints& extra);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;

private:
    BoxConstraints extra_;
};
