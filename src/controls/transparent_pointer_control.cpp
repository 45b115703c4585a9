/*
 * Builds the transparent pointer control: each build updates the single "content" child slot
 * inside the one reused pointer item, then wraps that item in the common wrappers and returns the
 * result.
 */
#include "controls/transparent_pointer_control.h"

#include "controls/transparent_pointer_item.h"

TransparentPointerControl::TransparentPointerControl()
    : pointer_(std::make_unique<TransparentPointerItem>()) {}

TransparentPointerControl::~TransparentPointerControl() = default;

ItemNode TransparentPointerControl::build(const ControlBuild& build) {
    logBuild("TransparentPointer", build.id());
    const ItemNode own = ItemNode::of(pointer_.get());
    content_.updateSingle(build.env, own, build.namedChild(QStringLiteral("content")),
                          build.childInputs());
    return wrappers_.constrained(build, own);
}
