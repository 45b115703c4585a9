#pragma once

#include <memory>
#include <unordered_map>

#include "controls/lists/virtual_list_control.h"
#include "items/drag_handle_item.h"
#include "items/list_reorder.h"

class VanuControlBackend;

// "reorderablelistview": a list whose items the user drags to new places. The move shows at
// once; the server hears "reorder_start", "reorder_end" and "reorder", and is expected to move
// the children the same way. A "header" and a "footer" child stay before and after the items.
// Items are dragged by a handle laid over each of them, or, with "showDefaultDragHandles" off,
// by handles of their own that call `startDrag` on the list that holds them.
class ReorderableListViewControl final : public VirtualListControl, private ReorderDragTarget {
public:
    ReorderableListViewControl();
    ~ReorderableListViewControl() override;

protected:
    VirtualListSettings settings(const ControlBuild& build, VirtualListSettings common) override;
    std::vector<Control> items(const ControlBuild& build) const override;
    ItemNode present(const QString& id, ItemNode root) override;
    void released(const QString& id) override;
    // A drag under way ends where it began, with no events: its item may be gone.
    void orderChanged() override { reorder_.cancel(); }

private:
    bool startDrag(const QQuickItem* item, QPointF scene) override;
    void dragTo(QPointF scene) override;
    void endDrag() override;
    bool startDrag(int index, QPointF scene);
    void send(const char* name, const QString& data);

    VanuControlBackend* backend_ = nullptr;
    QString id_;
    QString headerId_;
    QString footerId_;
    bool disabled_ = false;
    bool handles_ = true;
    bool rightToLeft_ = false;
    QColor handleColor_;
    Qt::CursorShape cursor_ = Qt::OpenHandCursor;
    ListReorder reorder_;
    std::unordered_map<QString, std::unique_ptr<DragHandleRowItem>> rows_;
};
