#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "controls/core/control_slot.h"

// The child controls a control shows, matched to their slots by id: a child that moves among
// its siblings keeps its slot, its items and their state; a child that goes loses its slot.
// The children's items are placed under `container` in order.
class ChildSlots {
public:
    ChildSlots() = default;
    ChildSlots(const ChildSlots&) = delete;
    ChildSlots& operator=(const ChildSlots&) = delete;

    // Shows `children` (already filtered: visible ones) under `container`, each built with
    // `inputs`.
    void update(ControlEnvironment& env, ItemNode container, const std::vector<Control>& children,
                const ControlInputs& inputs);
    // The same, for a control that shows at most one child; none clears it.
    void updateSingle(ControlEnvironment& env, ItemNode container,
                      const std::optional<Control>& child, const ControlInputs& inputs);
    std::vector<ItemNode> roots() const;
    size_t size() const { return order_.size(); }

private:
    void place();

    ItemNode container_;
    std::unordered_map<QString, std::unique_ptr<ControlSlot>> slots_;
    std::vector<ControlSlot*> order_;
};

// Keeps `slot` showing `child`: none drops the slot, the same id takes the new inputs, another
// id gets a slot of its own. Returns whether the slot is a new one (its parent then tells it
// where its item goes when it changes).
bool keepChildSlot(std::unique_ptr<ControlSlot>& slot, ControlEnvironment& env,
                   const std::optional<Control>& child, const ControlInputs& inputs,
                   ControlSlot::WidgetMaker maker = {});
