/*
 * Matches a control's child list to slots keyed by id. `update` moves surviving slots into a fresh
 * map in the new order, creates slots for new ids, lets the rest be destroyed, and then places
 * every root under the container. Each slot created here places the whole list again whenever its
 * own root changes. `keepChildSlot` does the same job for a single slot that its owner holds.
 */
#include "controls/core/child_slots.h"

void ChildSlots::update(ControlEnvironment& env, ItemNode container,
                        const std::vector<Control>& children, const ControlInputs& inputs) {
    container_ = container;
    std::unordered_map<QString, std::unique_ptr<ControlSlot>> kept;
    kept.reserve(children.size());
    std::vector<ControlSlot*> order;
    order.reserve(children.size());
    for (const Control& child : children) {
        if (kept.contains(child.id())) {
            continue;  // an id listed twice is shown once
        }
        std::unique_ptr<ControlSlot> slot;
        if (auto found = slots_.find(child.id()); found != slots_.end()) {
            slot = std::move(found->second);
            // A reused slot rebuilds only when the new inputs differ by `sameFor`; otherwise it
            // keeps its root and state.
            slot->setInputs(inputs);
        } else {
            slot = std::make_unique<ControlSlot>(env, child.id(), inputs);
            // The callback captures `this`; `slots_` owns the slot, so the slot cannot outlive
            // this object.
            slot->setRootChanged([this] { place(); });
        }
        order.push_back(slot.get());
        kept.emplace(child.id(), std::move(slot));
    }
    // Slots left behind belong to children that went; they unlink their items as they go.
    slots_ = std::move(kept);
    order_ = std::move(order);
    place();
}

void ChildSlots::updateSingle(ControlEnvironment& env, ItemNode container,
                              const std::optional<Control>& child, const ControlInputs& inputs) {
    std::vector<Control> children;
    if (child) {
        children.push_back(*child);
    }
    update(env, container, children, inputs);
}

std::vector<ItemNode> ChildSlots::roots() const {
    std::vector<ItemNode> roots;
    roots.reserve(order_.size());
    for (const ControlSlot* slot : order_) {
        roots.push_back(slot->root());
    }
    return roots;
}

void ChildSlots::place() {
    // With a null container nothing is placed, but the order of roots is still kept for the next
    // `update`.
    if (container_) {
        setItemChildren(container_, roots());
    }
}

bool keepChildSlot(std::unique_ptr<ControlSlot>& slot, ControlEnvironment& env,
                   const std::optional<Control>& child, const ControlInputs& inputs,
                   ControlSlot::WidgetMaker maker) {
    if (!child) {
        slot.reset();
        return false;
    }
    if (slot && slot->id() == child->id()) {
        slot->setInputs(inputs);
        return false;
    }
    // The new slot is made before the old one is destroyed by the assignment, so for a moment both
    // subscribe to the store.
    slot = std::make_unique<ControlSlot>(env, child->id(), inputs, std::move(maker));
    return true;
}
