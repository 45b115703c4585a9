/*
 * A layout box with an optional child inset by padding_. The insets count in its size and in its
 * intrinsic sizes. A new padding goes through updateSetting.
 */
#pragma once

#include <QMarginsF>

#include "layout/layout_box.h"

// Insets its child (padding, a container's margin); without a child, the insets alone.
class PaddingBox : public LayoutBox {
public:
    const QMarginsF& padding() const { return padding_; }
    void setPadding(const QMarginsF& padding);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;

private:
    // Subtracted from the widths handed to the child and added back to what the child answers.
    double horizontal() const { return padding_.left() + padding_.right(); }
    double vertical() const { return padding_.top() + padding_.bottom(); }

    QMarginsF padding_;
};
