#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "controls/core/control_slot.h"

// The page's non-visual controls (snack bars, banners, device services) wrapped around the
// navigator: the first gets the navigator as its next child, the next gets what the first
// shows, and so on; the last one's item is what the page shows.
class NonVisualChain {
public:
    NonVisualChain() = default;
    NonVisualChain(const NonVisualChain&) = delete;
    NonVisualChain& operator=(const NonVisualChain&) = delete;

    // Chains `controls` in order around `inner`; each gets `inputs` with its next child.
    // Controls of a type the shell does not build yet are left out (unless extension factories
    // may build them): an error box in their place would hide the whole page.
    void update(ControlEnvironment& env, ItemNode inner, const std::vector<Control>& controls,
                const ControlInputs& inputs);
    // The outermost item.
    ItemNode outer() const;
    // Told when `outer()` becomes another item.
    void setOuterChanged(std::function<void()> onChanged) { outerChanged_ = std::move(onChanged); }
    QStringList ids() const;

private:
    void relink();

    ControlEnvironment* env_ = nullptr;
    ItemNode inner_;
    ControlInputs inputs_;
    std::vector<std::unique_ptr<ControlSlot>> slots_;
    std::function<void()> outerChanged_;
};
