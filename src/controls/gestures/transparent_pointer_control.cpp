/*
 * Fills the item's single child slot from the "content" child, with the item itself as the parent
 * node.
 */
#include "controls/gestures/transparent_pointer_control.h"

#include "controls/gestures/transparent_pointer_item.h"

void TransparentPointerControl::update(const ControlBuild& build, TransparentPointerItem& item) {
    const ItemNode own = ItemNode::of(&item);
    content_.updateSingle(build.env, own, build.namedChild(QStringLiteral("content")),
                          build.childInputs());
}
