/*
 * Keeps the extents of a list's items in two Fenwick trees, one summing the measured extents and
 * one counting the measured items. The start of any item is then the measured sum before it, plus
 * the unmeasured items before it times the current average, plus the gaps. setExtent updates both
 * trees; start, total and indexAt read prefix sums, and indexAt binary-searches over start.
 * resetFixed drops the trees and answers every query from the one extent.
 */
#include "layout/list_extents.h"

#include <algorithm>

void ListExtents::reset(int count, double estimate) {
    count_ = std::max(0, count);
    estimate_ = std::max(0.0, estimate);
    fixed_.reset();
    measuredTotal_ = 0;
    measuredItems_ = 0;
    // -1 marks an item as not measured. The trees are one-based, so they need count + 1 slots.
    extents_.assign(std::size_t(count_), -1);
    sumTree_.assign(std::size_t(count_) + 1, 0);
    countTree_.assign(std::size_t(count_) + 1, 0);
}

void ListExtents::resetFixed(int count, double extent) {
    count_ = std::max(0, count);
    fixed_ = std::max(0.0, extent);
    extents_.clear();
    sumTree_.clear();
    countTree_.clear();
    measuredTotal_ = 0;
    measuredItems_ = 0;
}

void ListExtents::setExtent(int index, double extent) {
    if (fixed_ || index < 0 || index >= count_) {
        return;
    }
    extent = std::max(0.0, extent);
    double& slot = extents_[std::size_t(index)];
    const bool wasMeasured = slot >= 0;
    // An unmeasured slot holds -1, so the change is counted from 0. Measuring 30 for the first
    // time adds 30; measuring that item again as 25 adds -5.
    const double change = extent - (wasMeasured ? slot : 0);
    if (wasMeasured && change == 0) {
        return;
    }
    slot = extent;
    measuredTotal_ += change;
    measuredItems_ += wasMeasured ? 0 : 1;
    // i & (~i + 1) is the lowest set bit of i. Adding it climbs to each node that covers position
    // index + 1; index 2 touches nodes 3, 4, 8, and so on. The count tree grows only on an item's
    // first measurement.
    for (std::size_t i = std::size_t(index) + 1; i < sumTree_.size(); i += i & (~i + 1)) {
        sumTree_[i] += change;
        if (!wasMeasured) {
            countTree_[i] += 1;
        }
    }
}

std::optional<double> ListExtents::measured(int index) const {
    if (index < 0 || index >= count_) {
        return std::nullopt;
    }
    if (fixed_) {
        return fixed_;
    }
    const double extent = extents_[std::size_t(index)];
    return extent >= 0 ? std::optional<double>(extent) : std::nullopt;
}

double ListExtents::estimate() const {
    if (fixed_) {
        return *fixed_;
    }
    // Measured extents of 10 and 30 make every unmeasured item count as 20, until a further
    // measurement moves the average.
    return measuredItems_ > 0 ? measuredTotal_ / measuredItems_ : estimate_;
}

double ListExtents::extent(int index) const {
    return measured(index).value_or(estimate());
}

double ListExtents::measuredSum(int index) const {
    double sum = 0;
    for (std::size_t i = std::size_t(index); i > 0; i -= i & (~i + 1)) {
        sum += sumTree_[i];
    }
    return sum;
}

int ListExtents::measuredCount(int index) const {
    int sum = 0;
    for (std::size_t i = std::size_t(index); i > 0; i -= i & (~i + 1)) {
        sum += countTree_[i];
    }
    return sum;
}

double ListExtents::start(int index) const {
    index = std::clamp(index, 0, count_);
    const double gaps = spacing_ * index;
    if (fixed_) {
        return *fixed_ * index + gaps;
    }
    const int known = measuredCount(index);
    // Index 3, with items 0 and 2 measured at 10 and 30 and spacing 4, gives 40 + 1 × 20 + 12 =
    // 72.
    return measuredSum(index) + (index - known) * estimate() + gaps;
}

double ListExtents::total() const {
    if (count_ == 0) {
        return 0;
    }
    // start(count) includes a gap after the last item, so total removes it.
    return start(count_) - spacing_;
}

int ListExtents::indexAt(double position) const {
    if (count_ == 0) {
        return -1;
    }
    // The last index whose start is at or before the position; starts only grow.
    int low = 0;
    int high = count_ - 1;
    while (low < high) {
        // The middle is rounded up so that low = middle always moves. With high = low + 1,
        // rounding down would loop forever.
        const int middle = low + (high - low + 1) / 2;
        if (start(middle) <= position) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}
