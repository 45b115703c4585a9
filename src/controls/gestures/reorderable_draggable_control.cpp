/*
 * Builds the reorder grip for one list item. With a valid index and a visible child, the first
 * child goes into the grip and the grip is returned; otherwise an error item is shown instead.
 */
#include "controls/gestures/reorderable_draggable_control.h"

#include "controls/core/error_control.h"
#include "controls/core/error_item.h"
#include "controls/gestures/reorder_grip_item.h"

ReorderableDraggableControl::ReorderableDraggableControl()
    : item_(std::make_unique<ReorderGripItem>()) {}

ReorderableDraggableControl::~ReorderableDraggableControl() = default;

ItemNode ReorderableDraggableControl::build(const ControlBuild& build) {
    const std::vector<Control> children = build.visibleChildren();
    const std::optional<std::int64_t> index = build.control().attrInt(QStringLiteral("index"));
    // A missing or negative index is an error. The grip's content is emptied first, so no old
    // child stays inside it.
    if (!index || *index < 0) {
        content_.updateSingle(build.env, ItemNode::of(item_.get()), std::nullopt, {});
        return showError(error_, QStringLiteral("ReorderableDraggable.index is invalid"));
    }
    if (children.empty()) {
        content_.updateSingle(build.env, ItemNode::of(item_.get()), std::nullopt, {});
        return showError(error_,
                         QStringLiteral("ReorderableDraggable.content must be set and visible"));
    }
    // Drops an error item left over from an earlier failed build.
    error_.reset();
    // The list finds the item by where the handle lies: the index only has to be given.
    const ItemNode own = ItemNode::of(item_.get());
    content_.updateSingle(build.env, own, children.front(), build.childInputs());
    return own;
}
