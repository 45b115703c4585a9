/*
 * Keeps a list of all live drop targets, which drags search by scene point, and gives each target
 * the handlers a drag calls. enter decides acceptance by group. move, leave and accept report to
 * the target's sink as named events carrying JSON text. Each target counts the drags it accepted
 * and refused and logs those counts after every change.
 */
#include "controls/gestures/drop_target_item.h"

#include <QQuickWindow>
#include <algorithm>
#include <vector>

#include "base/debug_print.h"
#include "base/json_writer.h"

namespace {

// A function-local static, so the list exists before the first target's constructor adds to it;
// each destructor removes its target, so only live targets remain.
std::vector<DropTargetItem*>& allTargets() {
    static std::vector<DropTargetItem*> targets;
    return targets;
}

// An item counts as shown only if it and every ancestor are visible with opacity above zero.
bool shownInWindow(const QQuickItem* item) {
    for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0) {
            return false;
        }
    }
    return true;
}

// Counts the item and all its ancestors; a higher count means nested further in.
int depthOf(const QQuickItem* item) {
    int depth = 0;
    for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        ++depth;
    }
    return depth;
}

// The data of move and accept: the source id and the feedback's top left.
QString positionData(const DragData& data, QPointF feedback) {
    JsonWriter json;
    json.startObject();
    json.key("src_id");
    json.text(data.sourceId);
    json.key("x");
    json.real(feedback.x());
    json.key("y");
    json.real(feedback.y());
    json.endObject();
    return json.toString();
}

}  // namespace

QString dragDataJson(const DragData& data) {
    JsonWriter json;
    json.startObject();
    json.key("id");
    json.text(data.sourceId);
    json.key("group");
    json.text(data.group);
    json.endObject();
    return json.toString();
}

DropTargetItem::DropTargetItem() {
    allTargets().push_back(this);
}

DropTargetItem::~DropTargetItem() {
    std::erase(allTargets(), this);
}

void DropTargetItem::setTarget(QString id, QString group, DragEventSink sink) {
    id_ = std::move(id);
    group_ = std::move(group);
    sink_ = std::move(sink);
    logCandidates();
}

// Among the targets of the same window that are shown and contain the point, the deepest in the
// item tree wins; on equal depth, the one registered first stays.
DropTargetItem* DropTargetItem::at(const QQuickWindow* window, QPointF scene) {
    DropTargetItem* found = nullptr;
    for (DropTargetItem* target : allTargets()) {
        if (target->window() != window || !shownInWindow(target) ||
            !target->contains(target->mapFromScene(scene))) {
            continue;
        }
        // A target inside another one is the nearer.
        if (found == nullptr || depthOf(target) > depthOf(found)) {
            found = target;
        }
    }
    return found;
}

bool DropTargetItem::enter(const DragData& data) {
    const bool accepted = data.group == group_;
    // Counts rise on entry and fall on leave, passBy or accept, never below zero.
    ++(accepted ? accepted_ : rejected_);
    send("will_accept", "DragTarget.onWillAcceptWithDetails ", data,
         accepted ? QStringLiteral("true") : QStringLiteral("false"));
    logCandidates();
    return accepted;
}

void DropTargetItem::move(const DragData& data, QPointF feedback) {
    send("move", "DragTarget.onMove ", data, positionData(data, feedback));
}

void DropTargetItem::leave(const DragData& data) {
    accepted_ = std::max(0, accepted_ - 1);
    send("leave", "DragTarget.onLeave ", data, data.sourceId);
    logCandidates();
}

void DropTargetItem::passBy() {
    rejected_ = std::max(0, rejected_ - 1);
    logCandidates();
}

// Like leave, the drop undoes the entry's count, since the item is no longer over the target.
void DropTargetItem::accept(const DragData& data, QPointF feedback) {
    accepted_ = std::max(0, accepted_ - 1);
    send("accept", "DragTarget.onAcceptWithDetails ", data, positionData(data, feedback));
    logCandidates();
}

// Every event is logged with the target's id and the drag's JSON, but sent only when a sink was
// set.
void DropTargetItem::send(const char* event, const char* logName, const DragData& data,
                          const QString& eventData) {
    debugPrint(QLatin1String(logName) + id_ + QStringLiteral(": ") + dragDataJson(data));
    if (sink_) {
        sink_(QLatin1String(event), eventData);
    }
}

void DropTargetItem::logCandidates() const {
    debugPrint(QStringLiteral("DragTarget.builder %1: accepted=%2, rejected=%3")
                   .arg(id_)
                   .arg(accepted_)
                   .arg(rejected_));
}
