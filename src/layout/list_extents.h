#pragma once

#include <optional>
#include <vector>

// Where the items of a long list lie along its axis when only some of them have been measured.
// A measured item counts with its own extent; the others with the average of the measured ones
// (or the estimate given, before any is measured). Positions and look-ups cost O(log n), so a
// list of 100,000 items places its viewport without touching the items outside it.
class ListExtents {
public:
    // `count` unmeasured items.
    void reset(int count, double estimate);
    // Every item has this extent; nothing is estimated.
    void resetFixed(int count, double extent);

    int count() const { return count_; }
    void setSpacing(double spacing) { spacing_ = spacing; }
    double spacing() const { return spacing_; }

    // Records a measured extent; measuring again replaces it.
    void setExtent(int index, double extent);
    std::optional<double> measured(int index) const;
    // The measured extent, else the estimate.
    double extent(int index) const;
    // The extent unmeasured items count with now.
    double estimate() const;

    // The position where the item starts: the extents and gaps of the items before it.
    double start(int index) const;
    // All items and the gaps between them.
    double total() const;
    // The item at `position`: the last whose start is at or before it (the gap after an item
    // belongs to it). Clamped to the items; -1 for an empty list.
    int indexAt(double position) const;

private:
    // Sums over the first `index` items, measured ones only.
    double measuredSum(int index) const;
    int measuredCount(int index) const;

    int count_ = 0;
    double estimate_ = 0;
    double spacing_ = 0;
    std::optional<double> fixed_;
    double measuredTotal_ = 0;
    int measuredItems_ = 0;
    std::vector<double> extents_;  // < 0: not measured
    std::vector<double> sumTree_;  // Fenwick tree over the measured extents
    std::vector<int> countTree_;   // Fenwick tree over "is measured"
};
