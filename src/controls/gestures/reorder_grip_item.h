#pragma once

#include "controls/gestures/mouse_watching_item.h"
#include "items/layout_item.h"
#include "layout/constrained_box.h"

class QMouseEvent;
class ReorderDragTarget;

// A handle that an item of a reorderable list brings of its own: a press on its content starts
// moving the item at once, and the item follows the pointer until the release. Outside a
// reorderable list it does nothing, and the content keeps the press.
class ReorderGripItem final : public MouseWatchingItem<ConstrainedBox> {
public:
    ReorderGripItem();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    // Whether the event belongs to a drag of the item (and is taken from the content).
    bool onMouse(const QMouseEvent& event) override;
    void finish();

    ReorderDragTarget* list_ = nullptr;
};
