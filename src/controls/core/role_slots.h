#pragma once

#include <memory>
#include <vector>

#include "controls/core/role_slot.h"

// The children of a role that takes several ("action"), each in a `RoleSlot` of its own, in
// order: a dialog's or a banner's actions.
class RoleSlots {
public:
    std::vector<ItemNode> update(ControlEnvironment& env, const std::vector<Control>& children,
                                 const ControlInputs& inputs) {
        slots_.resize(children.size());
        std::vector<ItemNode> nodes;
        nodes.reserve(children.size());
        for (size_t i = 0; i < children.size(); ++i) {
            if (!slots_[i]) {
                slots_[i] = std::make_unique<RoleSlot>();
            }
            nodes.push_back(slots_[i]->update(env, children[i], inputs));
        }
        return nodes;
    }

private:
    std::vector<std::unique_ptr<RoleSlot>> slots_;
};

// `inputs` with the text style the children's text takes.
inline ControlInputs withTextStyle(ControlInputs inputs, const TextStyle& style) {
    inputs.textStyle = style;
    return inputs;
}
