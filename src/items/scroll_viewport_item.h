#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "animation/implicit_animator.h"
#include "items/layout_item.h"
#include "items/scroll_revealer.h"
#include "items/scrollbar_item.h"
#include "items/wheel_fling.h"
#include "layout/layout_types.h"

class ScrollPosition;

// A viewport over one child that scrolls along one axis: the child is laid out with an
// unbounded extent along the axis (and the viewport's full extent across it), and the
// position's offset moves it. The wheel, the keys (arrows, Page Up/Down, Home/End, while the
// view has focus; a click on the content gives it) and the scroll bar move the position.
class ScrollViewportItem final : public LayoutItem<LayoutBox>, public ScrollRevealer {
public:
    // "autoScroll" follows the end in this time.
    static constexpr int kFollowEndMs = 1000;

    explicit ScrollViewportItem(QQuickItem* parent = nullptr);
    ~ScrollViewportItem() override;

    void setAxis(Axis axis);
    Axis axis() const { return axis_; }
    // A horizontal view in right-to-left text starts at the right end: its offset grows to
    // the left.
    void setRightToLeft(bool rightToLeft);
    bool reversed() const { return axis_ == Axis::Horizontal && rightToLeft_; }
    // The position this view scrolls; none: one of its own.
    void setPosition(ScrollPosition* position);
    ScrollPosition& position() const { return *position_; }

    // None: no bar (the "hidden" mode).
    void setScrollbar(const std::optional<ScrollbarLook>& look);
    ScrollbarItem* scrollbar() const { return scrollbar_.get(); }

    // Follows the end of the content: each time the extent changes, the view animates to it.
    void setFollowEnd(bool follow);
    // Runs `task` once the next layout of this view is done, when its extent is known.
    void afterLayout(std::function<void()> task);

    // The offset that brings `rect` (in this view's coordinates, content as it is now) to the
    // start of the view, clamped to the extent.
    double offsetToReveal(const QRectF& rect) const override;
    ScrollPosition& scrollPosition() override { return *position_; }
    QPointF contentShift(double delta) const override;

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void applyGeometry() override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void placeChild();
    void runPending();
    void bindPosition();

    Axis axis_ = Axis::Vertical;
    bool rightToLeft_ = false;
    std::unique_ptr<ScrollPosition> ownPosition_;
    ScrollPosition* position_ = nullptr;
    std::unique_ptr<ScrollbarItem> scrollbar_;
    WheelFling fling_;
    bool followEnd_ = false;
    std::optional<double> followedExtent_;
    std::vector<std::function<void()>> pending_;
    bool pendingPosted_ = false;
};

// Scrolls every scroll view (viewport or list) that holds `item` so that the item comes to its
// start (as far as the extent allows), innermost first. Nothing happens for an item outside any
// scroll view.
void ensureVisible(QQuickItem* item, std::optional<ImplicitAnimationDetails> animation);
