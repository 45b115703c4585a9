/*
 * Checks placeAnchored against a table of popups on a 400 x 300 page with a margin of 8, so every
 * placement must stay within x 8..392 and y 8..292. Each row gives an anchor rectangle, a popup
 * size, a side, an offset and a text direction, with the expected top-left corner. The rows cover
 * the plain case, flipping to the other side, and shifting or pushing the popup inside the page
 * when neither side has room.
 */
#include "layout/anchored_placement.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

// A 400 x 300 page, popups kept 8 from its edges.
constexpr QSizeF kPage{400, 300};
constexpr double kMargin = 8;

TEST(AnchoredPlacement, OpensOnItsSideAndFlipsOrShiftsWhenThereIsNoRoom) {
    // Anchor and popup are in page coordinates; expected is the popup's top-left corner after any
    // flip, shift and offset.
    struct Case {
        const char* name;
        QRectF anchor;
        QSizeF size;
        AnchorSide side;
        QPointF offset;
        TextDirection direction;
        QPointF expected;
    };
    const auto ltr = TextDirection::LeftToRight;
    const auto rtl = TextDirection::RightToLeft;
    // Worked cases: "right edge shifts left" would end at 340 + 120 = 460, past 392, so x becomes
    // 392 - 120 = 272; "after flips to the left" would end at 300 + 120 = 420, so it opens at 200
    // - 120 = 80; "below too tall" has its bottom pushed up to 292, so y is 292 - 250 = 42.
    const Case cases[] = {
        {"below fits", {20, 20, 60, 40}, {120, 100}, AnchorSide::below, {}, ltr, {20, 60}},
        {"below with an offset",
         {20, 20, 60, 40},
         {120, 100},
         AnchorSide::below,
         {4, 6},
         ltr,
         {24, 66}},
        // No room under the anchor but more above it: it opens upwards.
        {"below flips up", {20, 220, 60, 40}, {120, 100}, AnchorSide::below, {}, ltr, {20, 120}},
        // Too tall for either side: pushed inside the page, from the bottom edge.
        {"below too tall", {20, 100, 60, 40}, {120, 250}, AnchorSide::below, {}, ltr, {20, 42}},
        {"over covers the anchor",
         {20, 20, 60, 40},
         {120, 100},
         AnchorSide::over,
         {},
         ltr,
         {20, 20}},
        {"over flips to end at the anchor's bottom",
         {20, 240, 60, 40},
         {120, 100},
         AnchorSide::over,
         {},
         ltr,
         {20, 180}},
        {"right edge shifts left",
         {340, 20, 50, 40},
         {120, 100},
         AnchorSide::below,
         {},
         ltr,
         {272, 60}},
        {"right to left lines up the end edges",
         {200, 20, 60, 40},
         {120, 100},
         AnchorSide::below,
         {},
         rtl,
         {140, 60}},
        {"after opens beside",
         {20, 40, 100, 48},
         {120, 100},
         AnchorSide::after,
         {0, -8},
         ltr,
         {120, 32}},
        {"after flips to the left",
         {200, 40, 100, 48},
         {120, 100},
         AnchorSide::after,
         {},
         ltr,
         {80, 40}},
        {"after in right to left opens to the left",
         {200, 40, 100, 48},
         {120, 100},
         AnchorSide::after,
         {},
         rtl,
         {80, 40}},
        {"after in right to left flips right",
         {20, 40, 100, 48},
         {120, 100},
         AnchorSide::after,
         {},
         rtl,
         {120, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placeAnchored(kPage, c.anchor, c.size, c.side, c.offset, kMargin, c.direction),
                  c.expected);
    }
}

}  // namespace
