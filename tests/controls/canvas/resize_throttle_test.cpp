#include "controls/canvas/resize_throttle.h"

#include <gtest/gtest.h>

namespace {

TEST(ResizeThrottle, FirstPaintThenChangedSizesOncePerInterval) {
    struct Paint {
        qint64 at;
        QSizeF size;
        bool told;
    };
    // Created at 0, an interval of 10 ms.
    const Paint paints[] = {
        {2, {100, 50}, true},                            // the first paint, whatever the time
        {5, {120, 50}, false},                           // within the interval
        {13, {120, 50}, true},                           // more than 10 ms since the last report
        {30, {120, 50}, false},                          // the size told last
        {31, {130, 50}, true},  {41, {140, 50}, false},  // exactly the interval is not more than it
        {42, {140, 50}, true},
    };
    ResizeThrottle throttle(0);
    for (const Paint& paint : paints) {
        SCOPED_TRACE(paint.at);
        EXPECT_EQ(throttle.admit(paint.size, paint.at, 10), paint.told);
    }
}

TEST(ResizeThrottle, TellsHowLongAChangedSizeWaits) {
    ResizeThrottle throttle(0);
    EXPECT_EQ(throttle.waitFor({10, 10}, 0, 10), 0);
    ASSERT_TRUE(throttle.admit({10, 10}, 0, 10));
    EXPECT_EQ(throttle.waitFor({10, 10}, 4, 10), std::nullopt);
    EXPECT_EQ(throttle.waitFor({20, 10}, 4, 10), 7);
    EXPECT_EQ(throttle.waitFor({20, 10}, 11, 10), 0);
}

}  // namespace
