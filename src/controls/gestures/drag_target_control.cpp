/*
 * Builds a "dragtarget": a DropTargetItem holds the content and is registered with the control's
 * id and group. The item's events are forwarded to the backend as control events of that id.
 */
#include "controls/gestures/drag_target_control.h"

#include "base/vanu_control_backend.h"
#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/gestures/drop_target_item.h"

DragTargetControl::DragTargetControl() : item_(std::make_unique<DropTargetItem>()) {}

DragTargetControl::~DragTargetControl() = default;

ItemNode DragTargetControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const std::optional<Control> content = build.namedChild(QStringLiteral("content"));
    if (!content) {
        // The slot is emptied and the drop item hidden while the error item stands in its place.
        content_.updateSingle(build.env, ItemNode::of(item_.get()), std::nullopt, {});
        item_->setVisible(false);
        return showError(error_, QStringLiteral("DragTarget.content must be provided and visible"));
    }
    error_.reset();
    item_->setVisible(true);
    // A missing group becomes an empty string. The sender keeps the backend pointer and id, not
    // this control.
    item_->setTarget(build.id(), control.attrString(QStringLiteral("group")).value_or(QString()),
                     [backend = &build.env.backend, id = build.id()](const QString& name,
                                                                     const QString& data) {
                         backend->triggerControlEvent(id, name, data);
                     });
    const ItemNode own = ItemNode::of(item_.get());
    content_.updateSingle(build.env, own, content, build.childInputs());
    return own;
}
