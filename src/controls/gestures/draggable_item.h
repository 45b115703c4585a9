#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "controls/gestures/drop_target_item.h"
#include "controls/gestures/mouse_watching_item.h"
#include "items/layout_item.h"
#include "layout/constrained_box.h"
#include "layout/layout_types.h"

class QMouseEvent;
class DragFeedbackLayer;

// What a draggable does while its item is dragged.
struct DragSettings {
    DragData data;
    // Only along this axis; none: freely.
    std::optional<Axis> axis;
    // A drag starts once the pointer moved past the slop along this axis (none: any way).
    std::optional<Axis> affinity;
    // At most this many drags at once (0: none at all); none: no limit.
    std::optional<int> maxSimultaneousDrags;
};

// What a draggable shows as it goes: `onDragging(true)` before the drag starts (the content
// shown at the source and the feedback may change), `onDragging(false)` after it ends.
struct DraggableCallbacks {
    std::function<void(bool dragging)> onDragging;
    // "dragStart" and "dragComplete".
    DragEventSink send;
};

// The item the user grabs: its source (the content, or what stays in place while it is
// dragged) and, during a drag, the feedback that follows the pointer on the window's drag layer,
// held at the point where the content was grabbed. The drag takes the pointer once it moves past
// the slop, so a button in the content still gets its clicks.
//
// The drop targets under the pointer are told of the item's arrival, moves, leaving and drop. A
// target that goes while the drag is on ends the drag, and hears nothing more.
class DraggableItem final : public MouseWatchingItem<LayoutBox> {
public:
    static constexpr double kSlop = 4;

    DraggableItem();
    ~DraggableItem() override;

    void setSettings(DragSettings settings, DraggableCallbacks callbacks);
    // Where the source's child goes (its item and node).
    ItemNode sourceBox() const;
    // Where the feedback's child goes; it shows only while a drag is on.
    ItemNode feedbackBox() const;
    // The feedback's opacity (the default feedback is the content at half opacity).
    void setFeedbackOpacity(double opacity);
    bool isDragging() const { return dragging_; }
    // The target the item is over and that accepted it, if any (tests).
    DropTargetItem* acceptingTarget() const { return accepted_ ? target_.data() : nullptr; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeBaseline() const override;
    void mouseUngrabEvent() override;

private:
    // Returns whether the event is the drag's (and is taken from the content).
    bool onMouse(const QMouseEvent& event) override;
    bool pastSlop(QPointF scene) const;
    void startDrag(QPointF scene);
    void dragTo(QPointF scene);
    void drop();
    // Ends the drag with nothing dropped; `tellTarget`: the target hears that the item left.
    // `showSourceLater`: the owner hears of it on the next turn of the event loop.
    void endDrag(bool tellTarget, bool showSourceLater = false);
    void setTarget(DropTargetItem* target);
    // The item leaves the target it is over (an accepting one hears of it).
    void leaveTarget();
    void placeFeedback();
    QPointF feedbackPosition() const;

    DragSettings settings_;
    DraggableCallbacks callbacks_;
    std::unique_ptr<LayoutItem<ConstrainedBox>> source_;
    std::unique_ptr<LayoutItem<ConstrainedBox>> feedback_;
    QPointer<DragFeedbackLayer> layer_;
    std::optional<QPointF> pressScene_;
    // Where the content was grabbed, from its top left corner.
    QPointF grab_;
    QPointF pointer_;
    bool dragging_ = false;
    QPointer<DropTargetItem> target_;
    QMetaObject::Connection targetGone_;
    bool accepted_ = false;
};
