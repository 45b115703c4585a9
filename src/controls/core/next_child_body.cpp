/*
 * Shows the parent's next child when there is one, else a zero-size empty item kept across builds.
 */
#include "controls/core/next_child_body.h"

#include "items/empty_item.h"

NextChildBody::NextChildBody() = default;

NextChildBody::~NextChildBody() = default;

ItemNode NextChildBody::show(const ControlBuild& build) {
    if (build.inputs.nextChild) {
        // The empty item is released once a next child arrives, and made anew if that child goes
        // away.
        empty_.reset();
        shown_ = build.inputs.nextChild;
        return shown_;
    }
    if (!empty_) {
        empty_ = std::make_unique<EmptyItem>();
    }
    shown_ = ItemNode::of(empty_.get());
    return shown_;
}
