#pragma once

#include "items/layout_item.h"

// A vertical viewport over one child: the child is laid out at the viewport's width with an
// unbounded height, and the wheel scrolls it within its extent. Scroll requests and scroll
// notifications plug in on top of `scrollTo` and `setScrolled`.
class ScrollViewportItem final : public LayoutItem<LayoutBox> {
public:
    explicit ScrollViewportItem(QQuickItem* parent = nullptr);

    double scrollOffset() const { return offset_; }
    double maxScrollOffset() const;
    // Clamped to the scroll extent.
    void scrollTo(double offset);
    void setScrolled(std::function<void(double offset)> onScrolled) {
        onScrolled_ = std::move(onScrolled);
    }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeChild();

    double offset_ = 0;
    std::function<void(double)> onScrolled_;
};
