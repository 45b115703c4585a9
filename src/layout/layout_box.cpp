/*
 * Implements the node's cached layout, its tree links and how dirtiness spreads. layout reruns
 * performLayout only when the node is dirty or its normalized constraints changed. It clears the
 * error and the baseline cache first, then clamps the result and calls applyGeometry.
 * markNeedsLayout hands a dirty node that has been laid out to its LayoutOwner, and otherwise
 * walks up to the parent. attachOwner carries queued state to a new owner and passes the owner
 * down the subtree. relayoutInPlace lets the owner rerun one node with its last constraints and
 * learn whether the parent must follow.
 */
#include "layout/layout_box.h"

#include <algorithm>
#include <cmath>

#include "layout/layout_owner.h"
#include "base/debug_print.h"

namespace {

// A non-finite extent falls back to the minimum of its limits (0 when that is infinite too).
double finiteOrFallback(double extent, double minimum) {
    if (std::isfinite(extent)) {
        return extent;
    }
    // Example: an infinite width with a min width of 40 becomes 40; if the min is infinite too, it
    // becomes 0.
    return std::isfinite(minimum) ? minimum : 0;
}

}  // namespace

LayoutBox::~LayoutBox() {
    if (parent_ != nullptr) {
        parent_->removeChild(this);
    }
    for (LayoutBox* child : children_) {
        // Children are left without parent and owner, so they hold no link to this node once it is
        // gone.
        child->parent_ = nullptr;
        child->attachOwner(nullptr);
    }
    if (owner_ != nullptr && queued_) {
        // A queued node leaves its owner's queue here, so the queue no longer holds it.
        owner_->forget(this);
    }
    if (owner_ != nullptr && owner_->root_ == this) {
        owner_->root_ = nullptr;
    }
}

QSizeF LayoutBox::layout(const BoxConstraints& requested) {
    const BoxConstraints constraints = requested.normalize();
    // On a cache hit the previous size is returned without performLayout or applyGeometry, and
    // layoutPasses stays the same.
    if (!needsLayout_ && hasConstraints_ && constraints == constraints_) {
        return size_;
    }
    constraints_ = constraints;
    hasConstraints_ = true;
    // Both are cleared before performLayout: an error from this pass survives while one from the
    // previous pass does not, and the baseline is recomputed on demand.
    error_.reset();
    baselineCache_.reset();
    QSizeF size = performLayout(constraints);
    if (!std::isfinite(size.width()) || !std::isfinite(size.height())) {
        reportError(LayoutErrorKind::InfiniteSize,
                    QStringLiteral("A box was given unbounded constraints and tried to be "
                                   "infinitely large"));
        size = {finiteOrFallback(size.width(), constraints.minWidth),
                finiteOrFallback(size.height(), constraints.minHeight)};
    }
    // The size is clamped even after performLayout, so a subclass that returns a size outside its
    // constraints still ends within them.
    size_ = constraints.constrain(size);
    needsLayout_ = false;
    ++layoutPasses_;
    // applyGeometry runs after size_ is set and the dirty flag cleared, so the item reads final
    // values.
    applyGeometry();
    return size_;
}

void LayoutBox::setOffset(QPointF offset) {
    if (offset == offset_) {
        return;
    }
    offset_ = offset;
    applyGeometry();
}

void LayoutBox::insertChild(LayoutBox* child, int index) {
    // Moving a node from another parent removes it there first, which also marks that parent for
    // layout.
    if (child->parent_ != nullptr) {
        child->parent_->removeChild(child);
    }
    // An index past the end appends, just as a negative one does.
    const auto at = index < 0 || index >= static_cast<int>(children_.size())
                        ? children_.end()
                        : children_.begin() + index;
    children_.insert(at, child);
    child->parent_ = this;
    child->attachOwner(owner_);
    markNeedsLayout();
}

void LayoutBox::removeChild(LayoutBox* child) {
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) {
        return;
    }
    children_.erase(found);
    child->parent_ = nullptr;
    child->attachOwner(nullptr);
    markNeedsLayout();
}

void LayoutBox::setFlexData(const FlexParentData& data) {
    if (data == flexData_) {
        return;
    }
    flexData_ = data;
    if (parent_ != nullptr) {
        parent_->markNeedsLayout();
    }
}

void LayoutBox::setPositionedData(const PositionedParentData& data) {
    if (data == positionedData_) {
        return;
    }
    positionedData_ = data;
    if (parent_ != nullptr) {
        parent_->markNeedsLayout();
    }
}

std::optional<double> LayoutBox::baseline() const {
    if (!baselineCache_) {
        baselineCache_ = computeBaseline();
    }
    // The outer optional records whether the baseline was computed; the inner one may be empty, so
    // a node without a baseline is not recomputed on each call.
    return *baselineCache_;
}

void LayoutBox::markNeedsLayout() {
    // A dirty node returns at once. New nodes start dirty, so before their first layout they do
    // not queue themselves.
    if (needsLayout_) {
        return;
    }
    needsLayout_ = true;
    // The cached baseline stays until the relayout: the owner compares it with the new one.
    if (owner_ != nullptr && hasConstraints_) {
        // Only nodes with constraints are queued, because relayoutInPlace reuses the last
        // constraints.
        owner_->enqueue(this);
    } else if (parent_ != nullptr) {
        // Without an owner (or before the first layout) only the parent can reach this node.
        parent_->markNeedsLayout();
    }
}

void LayoutBox::reportError(LayoutErrorKind kind, const QString& message) {
    error_ = LayoutError{kind, message};
    debugPrint(QStringLiteral("Layout error: ") + message);
    layoutErrorReported(*error_);
}

void LayoutBox::attachOwner(LayoutOwner* owner) {
    if (owner_ == owner) {
        return;
    }
    const bool wasQueued = queued_;
    // The node leaves the old owner's queue before it switches owners.
    if (owner_ != nullptr && queued_) {
        owner_->forget(this);
    }
    owner_ = owner;
    if (wasQueued) {
        // Still dirty: the new owner, or else the path to the root, must know.
        if (owner_ != nullptr && hasConstraints_) {
            owner_->enqueue(this);
        } else if (parent_ != nullptr) {
            parent_->markNeedsLayout();
        }
    }
    for (LayoutBox* child : children_) {
        // The new owner is passed down the whole subtree; a child that already has it returns at
        // once.
        child->attachOwner(owner);
    }
}

bool LayoutBox::relayoutInPlace() {
    const QSizeF oldSize = size_;
    const std::optional<std::optional<double>> oldBaseline = baselineCache_;
    layout(constraints_);
    // A changed size changes the parent's layout, so the owner must go up.
    if (size_ != oldSize) {
        return true;
    }
    // A parent that aligned by the baseline has read it; a moved baseline moves this node.
    return oldBaseline.has_value() && baseline() != *oldBaseline;
}
