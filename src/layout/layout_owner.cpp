#include "layout/layout_owner.h"

#include <algorithm>

#include "layout/layout_box.h"

namespace {

int depthOf(const LayoutBox* node) {
    int depth = 0;
    for (const LayoutBox* at = node->parent(); at != nullptr; at = at->parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

LayoutOwner::~LayoutOwner() {
    if (root_ != nullptr) {
        root_->attachOwner(nullptr);
    }
}

void LayoutOwner::setRoot(LayoutBox* root) {
    if (root_ != nullptr) {
        root_->attachOwner(nullptr);
    }
    root_ = root;
    if (root_ != nullptr) {
        root_->attachOwner(this);
    }
}

void LayoutOwner::flush() {
    while (!queue_.empty()) {
        batch_.clear();
        for (LayoutBox* node : queue_) {
            node->queued_ = false;
            batch_.emplace_back(depthOf(node), node);
        }
        queue_.clear();
        // Deepest first: a parent queued by a changed child comes after it, and a node already
        // relaid by an ancestor in this batch is clean when its turn comes.
        std::sort(batch_.begin(), batch_.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [depth, node] : batch_) {
            if (node == nullptr || node->owner_ != this || !node->needsLayout_) {
                continue;
            }
            if (node->relayoutInPlace() && node->parent_ != nullptr) {
                node->parent_->markNeedsLayout();
            }
        }
    }
    batch_.clear();
}

void LayoutOwner::enqueue(LayoutBox* node) {
    if (!node->queued_) {
        node->queued_ = true;
        queue_.push_back(node);
        if (queue_.size() == 1 && onPending_) {
            onPending_();
        }
    }
}

void LayoutOwner::forget(LayoutBox* node) {
    node->queued_ = false;
    queue_.erase(std::remove(queue_.begin(), queue_.end(), node), queue_.end());
    // The batch may be under iteration: blank the entry instead of erasing it.
    for (auto& entry : batch_) {
        if (entry.second == node) {
            entry.second = nullptr;
        }
    }
}
