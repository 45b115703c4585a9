#pragma once

#include <optional>

#include "layout/alignment.h"
#include "layout/layout_box.h"

struct AlignSettings {
    Alignment alignment = Alignment::center();
    // When set, the box is this multiple of the child's extent; when not, it fills a bounded
    // axis and wraps the child on an unbounded one.
    std::optional<double> widthFactor;
    std::optional<double> heightFactor;
    TextDirection textDirection = TextDirection::LeftToRight;

    bool operator==(const AlignSettings&) const = default;
};

// Places its child, laid out loosely, at a point of itself (a container's alignment).
class AlignBox : public LayoutBox {
public:
    const AlignSettings& settings() const { return settings_; }
    void setSettings(const AlignSettings& settings);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;

private:
    AlignSettings settings_;
};
