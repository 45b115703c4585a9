#pragma once

#include <functional>
#include <vector>

#include "animation/implicit_animator.h"
#include "items/layout_item.h"

class QMouseEvent;

// The pages of a tabs control side by side, one page wide each, showing the one at its
// position (a fractional page index while it moves). A horizontal drag, on the pages or on a
// control inside them, pulls them along; letting go settles on the page the drag went to.
class TabPagesItem final : public LayoutItem<LayoutBox> {
public:
    // A drag shorter than this share of the width goes back.
    static constexpr double kSwitchShare = 0.25;

    TabPagesItem();
    ~TabPagesItem() override;
    void setPageCount(size_t count);
    ImplicitAnimator& animator() { return position_.animator(); }
    void moveTo(int index) { position_.setTarget(double(index)); }
    void jumpTo(double position) { position_.jumpTo(position); }
    double position() const { return position_.value(); }
    // `onDrag(position)` follows a drag; `onRelease(index)` names the page it settles on.
    void setDragCallbacks(std::function<void(double)> onDrag, std::function<void(int)> onRelease);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void place(double width);
    void pressAt(QPointF scene);
    bool dragTo(QPointF scene);
    void release();

    AnimatedValue<double> position_;
    size_t count_ = 0;
    QPointF pressScene_;
    double pressPosition_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    std::function<void(double)> onDrag_;
    std::function<void(int)> onRelease_;
};
