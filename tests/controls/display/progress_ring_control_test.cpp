/*
 * Checks progress ring sizing with inner and outer strokes, the quarter arc drawn clockwise from
 * the top, and that the ring spins only while it has no value.
 */
#include <gtest/gtest.h>

#include "support/control_fixture.h"
#include "controls/display/progress_ring_item.h"
#include "support/family_test_support.h"
#include "style/theme/theme_scope.h"

TEST(ProgressRingControl, SizesAndDrawsTheDeterminateArc) {
    MountedTree tree(
        pageWith(QStringLiteral(R"({"i":"root","p":"page","t":"row","c":["ring","big"]},
        {"i":"ring","p":"root","t":"progressring","value":"0.25","strokewidth":"6","strokealign":"-1"},
        {"i":"big","p":"root","t":"progressring","value":"0.5","sizeconstraints":"{\"min_width\":80,\"min_height\":80}","year2023":"false"})")),
        "root", {300, 100});
    auto* ring = dynamic_cast<ProgressRingItem*>(tree.item("ring"));
    ASSERT_NE(ring, nullptr);
    // 36 by default, the stroke inside.
    EXPECT_EQ(ring->LayoutBox::size(), QSizeF(36, 36));
    EXPECT_EQ(tree.item("big")->width(), 80 + 4);  // stroke half outside
    const QImage image = saveScreenshot(tree.window, "progressring");
    const QColor primary = ThemeScope().roleColor(ColorRole::primary);
    // The ring's centre is at 18, 18 inside its 36 box. The first sample is 14 right of it and 8
    // above, the second 15 left of it and 8 below.
    const QRectF at = tree.rect("ring");
    // A quarter from the top, clockwise: the top-right quadrant only.
    EXPECT_EQ(image.pixelColor(int(at.x() + 32), int(at.y() + 18 - 8)), primary);
    EXPECT_NE(image.pixelColor(int(at.x() + 3), int(at.y() + 18 + 8)), primary);
}

TEST(ProgressRingControl, SpinsWithoutAValue) {
    MountedTree tree(pageWith(QStringLiteral(R"({"i":"root","p":"page","t":"progressring"})")),
                     "root", {100, 100});
    auto* ring = dynamic_cast<ProgressRingItem*>(tree.item("root"));
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isAnimating());
    // Giving a value ends the spin.
    tree.setAttrs("root", R"({"value":"1"})");
    EXPECT_FALSE(ring->isAnimating());
}
