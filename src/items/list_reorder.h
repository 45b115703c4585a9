#pragma once

#include <QPointF>
#include <optional>

#include "animation/animation_clock.h"

class QQuickItem;
class VirtualListItem;

// The reorderable list around an item, for handles that items bring of their own: the handle
// finds it with `around` and reports its drag there, in scene coordinates.
class ReorderDragTarget {
public:
    virtual ~ReorderDragTarget() = default;
    // False when `item` lies in no item of the list, or that item may not move now.
    virtual bool startDrag(const QQuickItem* item, QPointF scene) = 0;
    virtual void dragTo(QPointF scene) = 0;
    virtual void endDrag() = 0;

    // The nearest reorderable list holding `item`, or null.
    static ReorderDragTarget* around(const QQuickItem* item);
};

// Drags one item of a virtual list to a new place: the item follows the pointer along the axis
// (kept inside the viewport), the others make room where it would land, and while it is held
// against an edge the list scrolls on by itself, faster the further the pointer goes past it.
class ListReorder {
public:
    struct Drop {
        int from = 0;
        // Its index among the others once it is taken out.
        int gap = 0;
    };

    // Null clock: the shared frame clock.
    explicit ListReorder(VirtualListItem& list, AnimationClock* clock = nullptr);
    ~ListReorder();
    ListReorder(const ListReorder&) = delete;
    ListReorder& operator=(const ListReorder&) = delete;

    // The items that may move, and that the others may take the place of.
    void setRange(int first, int last);
    // Pixels per second of scrolling for each pixel the pointer is past an edge.
    void setAutoScrollSpeed(double speed) { speed_ = speed; }

    bool isDragging() const { return index_ >= 0; }
    // Starts dragging item `index`, held at `point` (the list's coordinates). False when the
    // item may not move.
    bool begin(int index, QPointF point);
    void moveTo(QPointF point);
    // Puts the item down; none when nothing was dragged.
    std::optional<Drop> end();
    // Puts the item back where it was, with no drop: the items changed under the drag.
    void cancel();

private:
    double along(QPointF point) const;
    // How far the held item would be past the viewport's edges (negative: before the start).
    double overEdge() const;
    void place();
    void setTicking(bool ticking);
    void tick();

    VirtualListItem& list_;
    AnimationClock& clock_;
    AnimationClock::Token token_ = 0;
    bool ticking_ = false;
    qint64 lastTick_ = 0;
    int first_ = 0;
    int last_ = -1;
    double speed_ = 50;
    int index_ = -1;
    // The pointer, and where it holds the item, along the axis.
    double pointer_ = 0;
    double grab_ = 0;
};
