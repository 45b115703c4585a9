/*
 * Wraps non-visual controls around an inner item as a chain of slots, each slot receiving the
 * previous item as nextChild in its inputs. update keeps the longest prefix of slots whose ids
 * still match and makes new slots for the rest. relink runs the chaining again whenever a slot's
 * root changes, then reports the change through outerChanged_.
 */
#include "controls/navigation/non_visual_chain.h"

#include "controls/core/control_factory.h"

void NonVisualChain::update(ControlEnvironment& env, ItemNode inner,
                            const std::vector<Control>& controls, const ControlInputs& inputs) {
    env_ = &env;
    inner_ = inner;
    inputs_ = inputs;
    std::vector<QString> wanted;
    for (const Control& control : controls) {
        if (control.isNonVisual() && (isBuiltType(control.type()) || !env.factories.empty())) {
            wanted.push_back(control.id());
        }
    }
    // Slots stay while the order of ids before them stays: the first difference rebuilds the rest.
    size_t kept = 0;
    // Example: slots a,b,c with a,x,c wanted keep only a; c and b are removed from the back, and
    // new slots are made for x and c.
    while (kept < slots_.size() && kept < wanted.size() && slots_[kept]->id() == wanted[kept]) {
        ++kept;
    }
    while (slots_.size() > kept) {
        slots_.pop_back();
    }
    ItemNode next = inner_;
    for (size_t index = 0; index < wanted.size(); ++index) {
        ControlInputs own = inputs_;
        own.nextChild = next;
        if (index < kept) {
            slots_[index]->setInputs(own);
        } else {
            slots_.push_back(std::make_unique<ControlSlot>(env, wanted[index], own));
            // A new root changes the next slot's nextChild and possibly outer(), so the whole
            // chain is linked again.
            slots_.back()->setRootChanged([this] { relink(); });
        }
        next = slots_[index]->root();
    }
}

void NonVisualChain::relink() {
    ItemNode next = inner_;
    for (const auto& slot : slots_) {
        ControlInputs own = inputs_;
        own.nextChild = next;
        slot->setInputs(own);
        next = slot->root();
    }
    if (outerChanged_) {
        outerChanged_();
    }
}

ItemNode NonVisualChain::outer() const {
    // With no slots the inner item itself is the outer one.
    return slots_.empty() ? inner_ : slots_.back()->root();
}

QStringList NonVisualChain::ids() const {
    QStringList ids;
    for (const auto& slot : slots_) {
        ids.push_back(slot->id());
    }
    return ids;
}
