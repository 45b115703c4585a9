#pragma once

#include <QColor>
#include <QQuickItem>
#include <QTimer>
#include <memory>
#include <optional>

#include "animation/implicit_animator.h"
#include "items/scroll_position.h"
#include "layout/layout_types.h"

// How a scroll bar looks and behaves; the scroll wrapper resolves it from the mode and theme.
struct ScrollbarLook {
    bool thumbAlwaysShown = false;
    // The track is drawn while the pointer is over the bar (or always with the thumb).
    bool trackShown = false;
    double thickness = 8;
    double radius = 4;
    double crossAxisMargin = 0;
    double mainAxisMargin = 0;
    double minThumbLength = 48;
    QColor thumb;
    QColor thumbHovered;
    QColor thumbDragged;
    QColor track;
    QColor trackBorder;
    // Whether the thumb can be dragged and the track clicked.
    bool interactive = true;
    bool operator==(const ScrollbarLook&) const = default;
};

// The scroll bar over a scroll view's content, along the end edge (the right one of a
// vertical view, the left one in right-to-left text; the bottom one of a horizontal view,
// whose thumb starts at the right in right-to-left text). It
// follows the view's position: a thumb as long as the viewport's share of the content, placed
// at the offset. Dragging the thumb scrolls, a click on the track pages towards the click.
// A bar whose thumb is not always shown appears while the view scrolls or the pointer is over
// it and fades out when it has been idle for a while.
//
// It covers the whole viewport but takes input only in its strip along the edge.
class ScrollbarItem final : public QQuickItem {
public:
    // How long an idle bar stays, and how long it takes to fade.
    static constexpr int kTimeToFadeMs = 600;
    static constexpr int kFadeMs = 300;

    explicit ScrollbarItem(QQuickItem* parent = nullptr);
    ~ScrollbarItem() override;

    void setLook(const ScrollbarLook& look);
    const ScrollbarLook& look() const { return look_; }
    void setAxis(Axis axis, bool rightToLeft);
    void setPosition(ScrollPosition* position);
    ScrollPosition* scrollPosition() const { return subscription_.position(); }

    // What is drawn now, in this item's coordinates (empty when nothing is).
    QRectF thumbRect() const;
    QRectF trackRect() const;
    QColor thumbColor() const;
    // 0 (faded out) to 1 (shown).
    double visibility() const { return fade_; }
    bool hovered() const { return hovered_; }

    bool contains(const QPointF& point) const override;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    double along(QPointF point) const;
    // Whether the offset grows from right to left.
    bool reversed() const { return axis_ == Axis::Horizontal && rightToLeft_; }
    double trackLength() const;
    double thumbLength() const;
    QRectF strip() const;
    bool scrollable() const;
    void setHovered(bool hovered);
    // Shows the bar, and fades it after the idle time unless something keeps it.
    void wake();
    void positionNotified(const ScrollNotification& notification);
    void fadeTo(double target);
    void updateFade();

    ScrollbarLook look_;
    Axis axis_ = Axis::Vertical;
    bool rightToLeft_ = false;
    ScrollSubscription subscription_{
        [this](const ScrollNotification& notification) { positionNotified(notification); }};
    bool hovered_ = false;
    bool dragging_ = false;
    double dragStartAlong_ = 0;
    double dragStartPixels_ = 0;
    double fade_ = 0;
    double fadeFrom_ = 0;
    double fadeTarget_ = 0;
    ImplicitAnimator fadeAnimator_;
    QTimer idle_;
};

// Makes, keeps or drops the bar that `view` shows over its content for `position`: none while
// `look` is none.
void showScrollbar(std::unique_ptr<ScrollbarItem>& bar, QQuickItem* view, ScrollPosition* position,
                   Axis axis, bool rightToLeft, const std::optional<ScrollbarLook>& look);
// Keeps a view's bar (if any) as large as the view, whose size is now `size`.
void fitScrollbar(ScrollbarItem* bar, QSizeF size);
