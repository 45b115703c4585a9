#pragma once

#include <functional>
#include <memory>

#include "items/icon_item.h"
#include "items/layout_item.h"
#include "layout/layout_types.h"

// The grip a reorderable item is dragged by: an icon that takes the mouse. It reports the
// press, the moves and the end of a drag in scene coordinates; whoever owns the list decides
// what moves.
class DragHandleItem : public IconItem {
    Q_OBJECT

public:
    struct Callbacks {
        // True when a drag starts.
        std::function<bool(QPointF scene)> pressed;
        std::function<void(QPointF scene)> moved;
        std::function<void()> released;
    };

    explicit DragHandleItem(QQuickItem* parent = nullptr);
    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    void setCursorShape(Qt::CursorShape shape);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void finish();

    Callbacks callbacks_;
    bool dragging_ = false;
    Qt::CursorShape shape_ = Qt::OpenHandCursor;
};

// An item of a reorderable list with its default drag handle laid over its trailing end (its
// bottom, along a horizontal list), as the item's content leaves it the room it wants.
class DragHandleRowItem final : public LayoutItem<LayoutBox> {
public:
    explicit DragHandleRowItem(QQuickItem* parent = nullptr);
    ~DragHandleRowItem() override;

    void setContent(ItemNode content);
    void setAxis(Axis axis, bool rightToLeft);
    DragHandleItem& handle() { return *handle_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;

private:
    void updateChildren();

    ItemNode content_;
    std::unique_ptr<DragHandleItem> handle_;
    Axis axis_ = Axis::Vertical;
    bool rightToLeft_ = false;
};
