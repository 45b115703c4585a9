/*
 * Tests ListExtents, which gives start offsets, a total length and the item at a position for a
 * list whose items may not all be measured. Unmeasured items count as the average of the measured
 * ones, or as the initial estimate before any are measured, with a fixed spacing between items.
 */
#include "layout/list_extents.h"

#include <gtest/gtest.h>

namespace {

TEST(ListExtents, UnmeasuredItemsCountWithTheAverageOfTheMeasuredOnes) {
    ListExtents extents;
    extents.reset(10, 20);
    extents.setSpacing(5);
    EXPECT_DOUBLE_EQ(extents.start(3), 3 * 25);
    EXPECT_DOUBLE_EQ(extents.total(), 10 * 20 + 9 * 5);

    extents.setExtent(0, 10);
    extents.setExtent(1, 30);  // average 20 still
    extents.setExtent(2, 50);  // average 30
    EXPECT_DOUBLE_EQ(extents.estimate(), 30);
    EXPECT_DOUBLE_EQ(extents.start(2), 10 + 30 + 2 * 5);
    // Items 0 to 2 are measured at 10, 30 and 50; items 3 and 4 count as the average 30, and five
    // gaps of 5 come before item 5.
    EXPECT_DOUBLE_EQ(extents.start(5), 10 + 30 + 50 + 2 * 30 + 5 * 5);
    // Measuring again replaces the extent rather than adding to it.
    extents.setExtent(2, 20);
    EXPECT_DOUBLE_EQ(extents.estimate(), 20);
    EXPECT_DOUBLE_EQ(extents.start(3), 10 + 30 + 20 + 3 * 5);
    EXPECT_DOUBLE_EQ(extents.total(), 10 + 30 + 20 + 7 * 20 + 9 * 5);
}

TEST(ListExtents, IndexAtGivesTheItemOrTheGapAfterIt) {
    ListExtents extents;
    extents.reset(100'000, 40);
    extents.setSpacing(10);
    extents.setExtent(0, 40);
    extents.setExtent(1, 90);
    struct Case {
        double position;
        int index;
    };
    // Item 0 covers 0..40 and its gap 40..50, and item 1 covers 50..140 with its gap up to 150.
    // Positions before 0 give 0, and positions past the end give the last index.
    const Case cases[] = {
        {-5, 0}, {0, 0}, {39, 0}, {45, 0}, {50, 1}, {149, 1}, {150, 2}, {1e12, 99'999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extents.indexAt(c.position), c.index) << c.position;
    }
    for (int index : {0, 1, 2, 777, 50'000, 99'999}) {
        EXPECT_EQ(extents.indexAt(extents.start(index)), index);
    }
}

TEST(ListExtents, FixedExtentsAndTheEmptyList) {
    ListExtents extents;
    extents.resetFixed(4, 30);
    extents.setSpacing(2);
    extents.setExtent(1, 99);  // ignored: every item has the fixed extent
    EXPECT_DOUBLE_EQ(extents.start(3), 96);
    EXPECT_DOUBLE_EQ(extents.total(), 126);
    EXPECT_EQ(extents.indexAt(95), 2);

    extents.reset(0, 30);
    EXPECT_EQ(extents.indexAt(10), -1);
    EXPECT_DOUBLE_EQ(extents.total(), 0);
}

}  // namespace
