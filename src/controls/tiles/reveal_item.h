#pragma once

#include <functional>
#include <memory>

#include "animation/implicit_animator.h"
#include "items/layout_item.h"

// Shows its one child at a fraction of the child's height, clipped: the body of an expansion
// tile or panel, which grows open and shrinks shut in 200 ms. Shut, the child is hidden, so
// that Tab does not reach what cannot be seen.
class RevealItem final : public LayoutItem<LayoutBox> {
public:
    static constexpr int kDurationMs = 200;

    // Null: the shared frame clock.
    explicit RevealItem(AnimationClock* clock = nullptr);
    ~RevealItem() override;

    void setContent(ItemNode content);
    // Opens or shuts, moving there over the duration unless `animate` is false.
    void setOpen(bool open, bool animate);
    bool isOpen() const { return open_; }
    // 0 shut, 1 open, in between while moving.
    double fraction() const;
    // Told of every fraction on the way (an expand icon turns with it).
    void setOnFraction(std::function<void(double)> onFraction);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;

private:
    void fractionChanged(double fraction);

    ItemNode content_;
    bool open_ = false;
    std::function<void(double)> onFraction_;
    std::unique_ptr<AnimatedValue<double>> fraction_;
};
