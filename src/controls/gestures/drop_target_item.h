#pragma once

#include <QString>
#include <functional>

#include "items/layout_item.h"
#include "layout/constrained_box.h"

class QQuickWindow;

// What a drag carries: the draggable's id and its group.
struct DragData {
    QString sourceId;
    QString group;
};

// Sends one event of a drag control: its name and its data text.
using DragEventSink = std::function<void(const QString& name, const QString& data)>;

// The place a dragged item can be dropped on: its content, with the group it accepts. Every
// target of the process is known to the drags (`at`); a target that goes is forgotten at once.
//
// An item that enters is accepted when its group equals the target's ("will_accept" says which);
// an accepted item then reports its moves and its leaving, and can be dropped. A rejected one
// is not heard of again until it enters anew.
class DropTargetItem final : public LayoutItem<ConstrainedBox> {
public:
    DropTargetItem();
    ~DropTargetItem() override;

    void setTarget(QString id, QString group, DragEventSink sink);
    const QString& group() const { return group_; }

    // The innermost visible target of `window` under the scene point, or null.
    static DropTargetItem* at(const QQuickWindow* window, QPointF scene);

    // An item arrives: whether the target accepts it.
    bool enter(const DragData& data);
    // `feedback`: where the dragged feedback's top left corner is, in the window.
    void move(const DragData& data, QPointF feedback);
    void leave(const DragData& data);
    // A refused item goes on, or is let go: the target hears nothing of it.
    void passBy();
    void accept(const DragData& data, QPointF feedback);

private:
    void send(const char* event, const char* logName, const DragData& data, const QString& eventData);
    void logCandidates() const;

    QString id_;
    QString group_;
    DragEventSink sink_;
    int accepted_ = 0;
    int rejected_ = 0;
};

// The JSON text of a drag's data, {"id": ..., "group": ...}.
QString dragDataJson(const DragData& data);
