#pragma once

#include <QSizeF>
#include <memory>

#include "items/layout_item.h"
#include "style/animation.h"

class ImplicitAnimator;

// Follows its child's size with an implicit animation ("animateSize"): when the child's size
// changes, this box grows or shrinks to it over the animation, clipping the child meanwhile.
class AnimatedSizeItem final : public LayoutItem<LayoutBox> {
public:
    AnimatedSizeItem();
    ~AnimatedSizeItem() override;
    void setAnimation(const ImplicitAnimationDetails& details);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;

private:
    std::unique_ptr<ImplicitAnimator> animator_;
    std::optional<QSizeF> target_;
    QSizeF from_;
    QSizeF current_;
};
