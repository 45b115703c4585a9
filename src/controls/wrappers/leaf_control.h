#pragma once

#include <memory>

#include "controls/core/control_widget.h"
#include "controls/wrappers/common_wrappers.h"

// Which of the common wrappers a leaf control takes.
enum class LeafWrappers {
    full,  // the whole chain, for almost every visual control
    base,  // opacity, tooltip, direction and expansion only
};

// The shape of a control that shows one item of its own under the common wrappers: the item is
// made with the control and updated in place on every build, and the wrappers go around it. A
// control of this shape writes only `update`.
template <typename Item, LeafWrappers Wrappers = LeafWrappers::full>
class LeafControl : public ControlWidget {
public:
    LeafControl() : item_(std::make_unique<Item>()) {}

    ItemNode build(const ControlBuild& build) final {
        update(build, *item_);
        const ItemNode own = ItemNode::of(item_.get());
        return Wrappers == LeafWrappers::full ? wrappers_.constrained(build, own)
                                              : wrappers_.base(build, own);
    }

protected:
    // Reads the control's attributes into its item, and builds its children into it.
    virtual void update(const ControlBuild& build, Item& item) = 0;

private:
    std::unique_ptr<Item> item_;
    CommonWrappers wrappers_;
};
