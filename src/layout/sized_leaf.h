#pragma once

#include "layout/layout_box.h"

// A leaf with a preferred size, kept within its constraints, and an optional baseline: a
// spacer, a fixed-size box, and the stand-in for measured content in tests and benchmarks.
// A preferred extent of kUnbounded fills the axis.
class SizedLeaf : public LayoutBox {
public:
    explicit SizedLeaf(QSizeF preferred = {}, std::optional<double> baseline = std::nullopt)
        : preferred_(preferred), baseline_(baseline) {}

    QSizeF preferredSize() const { return preferred_; }
    void setPreferredSize(QSizeF preferred) { updateSetting(preferred_, preferred); }
    void setBaseline(std::optional<double> baseline) { updateSetting(baseline_, baseline); }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override {
        return constraints.constrain(preferred_);
    }
    double computeMinIntrinsicWidth(double) const override { return finiteWidth(); }
    double computeMaxIntrinsicWidth(double) const override { return finiteWidth(); }
    double computeMinIntrinsicHeight(double) const override { return finiteHeight(); }
    double computeMaxIntrinsicHeight(double) const override { return finiteHeight(); }
    std::optional<double> computeBaseline() const override { return baseline_; }

private:
    double finiteWidth() const { return preferred_.width() < kUnbounded ? preferred_.width() : 0; }
    double finiteHeight() const {
        return preferred_.height() < kUnbounded ? preferred_.height() : 0;
    }

    QSizeF preferred_;
    std::optional<double> baseline_;
};
