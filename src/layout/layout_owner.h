#pragma once

#include <functional>
#include <utility>
#include <vector>

class LayoutBox;

// Schedules relayouts of one layout tree (one per window). Marked nodes are queued here;
// `flush` relays out each of them with its last constraints, deepest first, and goes on to
// the parent only when the node's size or baseline changed. One changed leaf in a row of fixed
// height therefore costs one leaf and at most one row pass, whatever the size of the page.
class LayoutOwner {
public:
    LayoutOwner() = default;
    LayoutOwner(const LayoutOwner&) = delete;
    LayoutOwner& operator=(const LayoutOwner&) = delete;
    // Leaves the tree unowned, so nodes that outlive the owner do not reach it.
    ~LayoutOwner();

    // Makes this the owner of `root` and its subtree (and of nothing it owned before).
    void setRoot(LayoutBox* root);
    LayoutBox* root() const { return root_; }

    void flush();
    // Called when a node is queued while nothing was pending: the window schedules a pass.
    void setOnPending(std::function<void()> onPending) { onPending_ = std::move(onPending); }
    bool hasPendingLayout() const { return !queue_.empty(); }

private:
    friend class LayoutBox;

    void enqueue(LayoutBox* node);
    void forget(LayoutBox* node);

    LayoutBox* root_ = nullptr;
    std::function<void()> onPending_;
    std::vector<LayoutBox*> queue_;
    // (depth, node) of the batch being flushed; kept to reuse its storage across flushes.
    std::vector<std::pair<int, LayoutBox*>> batch_;
};
