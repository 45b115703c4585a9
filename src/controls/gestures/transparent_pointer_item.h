#pragma once

#include <QPointer>

#include "items/layout_item.h"
#include "layout/constrained_box.h"

class QMouseEvent;

// Lets the pointer through its content: the content gets presses, moves and releases as usual,
// and so does the topmost item beneath that takes the button (a lower child of a stack, or an
// ancestor), as if the content were not there.
class TransparentPointerItem final : public LayoutItem<ConstrainedBox> {
public:
    TransparentPointerItem();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void forward(const QMouseEvent& event);
    QQuickItem* itemBeneath(QQuickItem* root, QPointF scenePos, Qt::MouseButton button) const;

    // The item beneath that took the last press, until the release.
    QPointer<QQuickItem> beneath_;
    // Filters run once per candidate target: forward each event only once.
    const QEvent* lastForwarded_ = nullptr;
    quint64 lastTimestamp_ = 0;
    QEvent::Type lastType_ = QEvent::None;
};
